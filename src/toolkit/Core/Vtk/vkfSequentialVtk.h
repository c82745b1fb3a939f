/**
 * @file    vkfSequentialVtk.h
 * @brief   VTK's filters without threads of their own, for work that runs
 *          on the program's thread pool.
 *
 * A filter started inside a pool task handed its loops to VTK's own
 * threads, which found every core taken and spun waiting for one: the
 * solids of an open spent about a third more CPU with them, in no less
 * time. The choice is VTK's, for the whole process; it is made once.
 */
#ifndef vkfSequentialVtk_h
#define vkfSequentialVtk_h

/// Makes VTK run its parallel loops on the calling thread from now on.
/// Call on the GUI thread before handing VTK work to the pool.
void vkfSequentialVtk();

#endif

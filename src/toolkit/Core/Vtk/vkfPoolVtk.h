/**
 * @file    vkfPoolVtk.h
 * @brief   VTK made ready, once, for work on the program's thread pool.
 *
 * - A filter started inside a pool task handed its loops to VTK's own
 *   threads, which found every core taken and spun waiting for one: the
 *   solids of an open spent about a third more CPU with them, in no less
 *   time. The loops run on the calling thread instead, for the whole
 *   process.
 * - VTK makes its output window on the first warning, without a lock: two
 *   pool tasks warning at once (a hole or a notch left uncut) each made
 *   one, and one was lost. It is made before any task runs.
 */
#ifndef vkfPoolVtk_h
#define vkfPoolVtk_h

/// Call on the GUI thread before handing VTK work to the pool.
void vkfPoolVtk();

#endif

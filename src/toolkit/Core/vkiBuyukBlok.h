/**
 * @brief   Large blocks in huge pages, released with std::free.
 *
 * A block of 4 MB or more starts on a huge-page boundary and is advised
 * for huge pages, so that touching it costs a page fault per 2 MB instead
 * of per 4 kB; smaller blocks are plain std::malloc ones. Null when the
 * memory is not there.
 */
#ifndef vkiBuyukBlok_h
#define vkiBuyukBlok_h

#include <cstddef>

void* vkiBuyukBlokAyir(std::size_t bytes);

#endif

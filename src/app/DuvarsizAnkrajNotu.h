/**
 * @file    DuvarsizAnkrajNotu.h
 * @brief   What an analysis run tells of the anchors it made no support of:
 *          those whose wall end meets no wall of their facade (past its
 *          end, above the building; a file from elsewhere may hold such).
 */
#ifndef DuvarsizAnkrajNotu_h
#define DuvarsizAnkrajNotu_h

#include <QString>

#include <vector>

class vkiZelvorCephe;

/// The note for the facades of a run whose analysis left anchors out
/// (vkiZelvorCephe::GetWallLessAnchorCount), one line per facade with its
/// name and count, in the order given; empty when none did.
QString WallLessAnchorsNote(const std::vector<vkiZelvorCephe*>& cepheler);

#endif

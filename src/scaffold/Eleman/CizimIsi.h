/**
 * @file    CizimIsi.h
 * @brief   The drawing work of elements, in plain elements' worth
 *          (DegerSinirlari::EnCokCizimIsi explains the measure): what each
 *          element asks every time it is drawn (the triangles of its solid,
 *          a plain element's at least), and what building its solid asks,
 *          once for all elements of one shape.
 */
#ifndef CizimIsi_h
#define CizimIsi_h

#include <vector>

class vkiElemanTaban;

/// The drawing work of one element.
struct vkiCizimIsi
{
  double Cizim = 0;    ///< reading, placing and drawing this element: its own and its triangles'
  double Insa = 0;     ///< building its solid, shared by elements of one shape
  double Okuma = 0;    ///< what its record asks of the readers (DegerSinirlari::IsEleman)
};

/// The work of drawing all the elements: every element's Cizim and Okuma,
/// and the Insa of each distinct solid once (elements with equal shape
/// keys, vkiElemanTaban::GetShapeKey, share one build; an element without a
/// key builds alone). Null entries count nothing.
vkiCizimIsi DrawingWorkParts(const std::vector<vkiElemanTaban*>& elemanlar);
/// What the elements ask: their drawing and builds, or what their records
/// ask of the readers where that is more (a file may ask no more of either).
double DrawingWork(const vkiCizimIsi& is);
double DrawingWork(const std::vector<vkiElemanTaban*>& elemanlar);

/// The most drawing work changing the element's solid in place (its
/// length, whether an end rests on another element) may add: its solid,
/// built as one of its own; what it draws stays.
double SolidChangeWork(const vkiElemanTaban& e);
/// The most drawing work taking these elements away may add: an element
/// that rests on them alone and has a support cone stands on it once they
/// go, its solid one of its own (SolidChangeWork each).
double RemovalWork(const std::vector<vkiElemanTaban*>& gidenler);
/// The most drawing work giving the element another section may add: as
/// SolidChangeWork, with a tube's fork slots (a tube section brings them),
/// its cuts on the slotted tube and what the slotted tube draws.
double SectionChangeWork(const vkiElemanTaban& e);

/// Whether a file's facades, or a module, with this much work may be opened.
bool DrawingWorkAllowed(double work);

#endif

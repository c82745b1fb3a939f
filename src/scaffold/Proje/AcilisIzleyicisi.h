/**
 * @class   AcilisIzleyicisi
 * @brief   Who watches a project being opened: told now and then how far
 *          each stage has come, and asked whether the open goes on.
 *
 * The open calls it on its own (the GUI) thread, often enough that each
 * stage lasting a while reports many times: the file's bytes every 4 MiB
 * read, digested or inflated, the reader every few thousand reads of the
 * file, the outline's facades every 10 ms of their work, the solids' build
 * while the pool works, and once more when it is done. The first picture
 * is drawn by the watcher, of the document read, before it takes the
 * current one's place. An answer of false stops the open before the
 * document read takes the current one's place; the current document then
 * stays as it was. Whichever document the open lets go of (the one read,
 * when the open stops or refuses it, or the one it replaced) goes to the
 * watcher, who decides when it is freed.
 */
#ifndef AcilisIzleyicisi_h
#define AcilisIzleyicisi_h

#include "toolkit/Core/Vtk/vkfUncut.h"

#include <functional>
#include <memory>

class vkiZelvorProjesi;

class AcilisIzleyicisi
{
public:
  /// Stages of an open, in their order.
  enum Asama
  {
    Okuma = 1, ///< the file is read
    Katilar,   ///< the elements' solids are made
    Cizim      ///< the first picture is drawn, before the exchange
  };

  virtual ~AcilisIzleyicisi() = default;
  /// The stage has come this far (0 to 1); for Katilar with the number of
  /// elements whose solids are made. False: the open stops.
  virtual bool Ilerle(Asama asama, double oran, int elemanSayisi = 0) = 0;
  /// The document read, its solids made and its picture's count checked,
  /// is about to take the current one's place: the watcher may draw its
  /// first picture now (stage Cizim), whose drawing work the count found
  /// `cizimIsi` (DrawnWork's units). `izgara` gives the open's grid mapper
  /// the file's grid; the watcher calls it once it has taken what it would
  /// put back, and the open calls it after a picture drawn without it.
  /// False stops the open: the current document stays as it was, and so
  /// must everything on show, the grid included; the watcher puts back
  /// what it changed.
  virtual bool Cizdir(vkiZelvorProjesi& okunan, double cizimIsi, const std::function<void()>& izgara)
  {
    (void)okunan;
    (void)cizimIsi;
    izgara();
    return true;
  }
  /// A document the open lets go of, with its elements and their solids:
  /// freed at once unless the watcher keeps it to free it later.
  virtual void Birak(std::unique_ptr<vkiZelvorProjesi> belge);
  /// The solids were made with `yerler` places of their cuts left uncut,
  /// by kind and by why: left off for the open's measured account, over
  /// what one element may do, or failed. The file keeps them. Told once,
  /// when the stage has ended, if any was.
  virtual void KesimlerBirakildi(const vkfUncut& yerler) { (void)yerler; }
};

#endif

/**
 * @class   SonucDurumu
 * @brief   The main window's result mode: whether the results of the last
 *          analysis are on show with the model locked, the facades that
 *          analysis took and the facade on show.
 *
 * Transitions:
 * - RunEnded: an analysis ran over the facades given (in the order of the
 *   run); edit mode. After a failure the facade that failed is the one
 *   named as shown (the message names it); otherwise none is shown yet.
 * - Enter: the run succeeded: result mode.
 * - Show: one of the analysed facades goes on show.
 * - Unlock: edit mode; the analysed facades and the one on show stay named
 *   (the facade choice keeps their names, a later run solves only the
 *   facades changed since).
 * - Forget: edit mode and no facade named: the facades are replaced, or
 *   their scaffold is.
 *
 * The result runs of the panel start only in result mode with a facade on
 * show, and not while a facade choice refills the load-case boxes (a Dolum
 * is alive). Nothing here reads a facade, so forgetting is safe after the
 * facades are gone.
 */
#ifndef SonucDurumu_h
#define SonucDurumu_h

#include <vector>

class vkiZelvorCephe;

class SonucDurumu
{
public:
  bool IsResultMode() const { return this->SonucModu; }
  /// Whether a result run may start.
  bool RunsAllowed() const { return this->SonucModu && this->Gosterilen && this->Dolumlar == 0; }
  const std::vector<vkiZelvorCephe*>& GetAnalysed() const { return this->Analiz; }
  vkiZelvorCephe* GetShown() const { return this->Gosterilen; }
  /// Whether the facade is among those named (analysed, or shown): its
  /// address is compared, the facade is not read.
  bool Names(const vkiZelvorCephe* cephe) const;

  /// An analysis over these facades ended; failed is the index of the one
  /// that was unstable, -1 when none was (or the run broke off).
  void RunEnded(std::vector<vkiZelvorCephe*> facades, int failed);
  /// Result mode after a successful run; false (edit mode stays) when the
  /// run analysed no facade.
  bool Enter();
  /// The k-th analysed facade on show; null, and nothing changes, when
  /// there is none.
  vkiZelvorCephe* Show(int k);
  void Unlock() { this->SonucModu = false; }
  void Forget();

  /// While one lives, no result run starts.
  class Dolum
  {
  public:
    explicit Dolum(SonucDurumu& durum)
      : Durum(durum)
    {
      ++this->Durum.Dolumlar;
    }
    ~Dolum() { --this->Durum.Dolumlar; }
    Dolum(const Dolum&) = delete;
    Dolum& operator=(const Dolum&) = delete;

  private:
    SonucDurumu& Durum;
  };

private:
  bool SonucModu = false;
  std::vector<vkiZelvorCephe*> Analiz;
  vkiZelvorCephe* Gosterilen = nullptr;
  int Dolumlar = 0;
};

#endif

/**
 * @class   AcilanYuk
 * @brief   A file's payload inflated as far as it is read: a piece of a few
 *          MiB at a time, into a buffer of the length the file states.
 *
 * A reader refuses a crafted payload at the first record that passes one of
 * its bounds; the rest of the stream is then never inflated (a quarter of a
 * gigabyte of one byte takes seconds to inflate, and nothing to pack). The
 * stream is trusted no further than the container's checks: it may end
 * short, be damaged, or give more than it states, each found when the
 * inflation comes to it, at the end (Bitir) at the latest.
 *
 * Bytes the readers pass over unread (a record they do not know, skipped by
 * its length) are inflated into a small piece of scratch and dropped as the
 * inflation comes to them, never written into the payload: its pages there
 * are never touched, so such a record takes no memory however long.
 */
#ifndef AcilanYuk_h
#define AcilanYuk_h

#include <QByteArray>

#include <functional>
#include <memory>

class AcilanYuk
{
public:
  /// Asked between pieces whether to go on.
  using Surdur = std::function<bool()>;
  /// The pieces a long read asks between: 4 MiB take 15-50 ms to read,
  /// digest or inflate on one core.
  static constexpr qint64 Parca = qint64(4) << 20;

  AcilanYuk();
  ~AcilanYuk();
  AcilanYuk(const AcilanYuk&) = delete;
  AcilanYuk& operator=(const AcilanYuk&) = delete;

  /// Starts on the zlib stream of `zlibBytes` bytes at `zlib` (kept alive
  /// by `file`, which holds it), to give `stated` bytes into `payload`,
  /// which it resizes to them and which must stay as it is while this
  /// inflates into it. False when zlib cannot start.
  bool Baslat(const QByteArray& file, const char* zlib, qint64 zlibBytes, qint64 stated, QByteArray& payload);
  /// Inflates until at least the first `enAz` bytes of the payload (at
  /// most the stated length) are there, no more than a piece beyond,
  /// asking `surdur` (when given) before every piece but the stream's
  /// first. False when the stream ends before them or is damaged, or
  /// once `surdur` answers false (WasStopped).
  bool Ac(qint64 enAz, const Surdur& surdur = {});
  /// Inflates the rest: true when the stream gives exactly the stated
  /// length, not a byte more.
  bool Bitir(const Surdur& surdur = {});
  /// The payload's bytes before `kadar` will not be read: those not yet
  /// inflated are inflated and dropped when the inflation comes to them,
  /// never kept; the payload holds nothing there.
  void Gec(qint64 kadar);
  /// The bytes inflated so far, those passed over included.
  qint64 GetAcilan() const;
  /// Whether `surdur` stopped it.
  bool WasStopped() const { return this->Durdu; }
  /// After Bitir answered false without being stopped: whether the stream
  /// ran out of bytes, neither ended nor found damaged (the file ends
  /// inside it).
  bool IsCut() const;
  /// Forgets the stream; the payload stays as far as it was inflated.
  void Sifirla();

private:
  /// Inflates `bayt` bytes (not beyond the stream's end) into the scratch;
  /// zlib's result.
  int Drop(qint64 bayt);

  struct Akis;
  std::unique_ptr<Akis> Z;
  QByteArray Dosya;
  char* Cikti = nullptr;
  qint64 Beyan = 0;
  qint64 Atla = 0; // the payload before it is passed over
  int Durum = 0;
  bool Durdu = false;
};

#endif

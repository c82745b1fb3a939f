/**
 * @class   ZelvorDosyaKabi
 * @brief   The container of the project and module files: the SHA-512
 *          digest of the compressed bytes, then the payload compressed by
 *          qCompress at level 7 (a 4-byte big-endian length, then the zlib
 *          stream).
 *
 * Pack and Unpack work on bytes in memory; Unpack trusts nothing (the digest
 * guards against damage, not against crafted files): a stated length beyond
 * what a project can be, or that zlib could not reach from the bytes given,
 * is refused before any memory is taken for it, and the stream is inflated
 * into the stated length only, never beyond it.
 *
 * Reading a file takes about its size plus the payload as far as the
 * readers keep it: the file is read once, the digest and the inflation work
 * on those bytes in place, and what the readers pass over unread is
 * inflated and dropped (AcilanYuk::Gec). A file beyond MaxFileBytes is
 * refused by its size before a byte of it is read.
 * The largest file takes seconds to read, digest and inflate: with a
 * function to ask, the reading asks it between pieces of a few MiB (some
 * tens of milliseconds) whether to go on. An open inflates the payload as
 * far as its readers read it (AcilanYuk): a payload they refuse early is
 * refused without the rest being inflated.
 */
#ifndef ZelvorDosyaKabi_h
#define ZelvorDosyaKabi_h

#include "Zelvor/Dosya/AcilanYuk.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QString>

class ZelvorDosyaKabi
{
public:
  /// Length of the digest at the head of a file.
  static const int DigestBytes = 64;
  /// The largest payload taken. A project of thousands of elements on
  /// dozens of facades takes a few megabytes; 256 MiB is far beyond.
  static const qint64 MaxPayloadBytes = qint64(256) << 20;
  /// The largest file taken: the compressed payload is never much larger
  /// than the payload itself.
  static const qint64 MaxFileBytes = MaxPayloadBytes + (qint64(1) << 20);
  /// The digest that traces a file as it was read or written (DosyaIzi).
  static constexpr QCryptographicHash::Algorithm IzOzeti = QCryptographicHash::Sha256;

  /// The file's bytes for a payload: digest, then the compressed payload.
  static QByteArray Pack(const QByteArray& payload);
  /// Asked between pieces of a long read whether it goes on.
  using Surdur = AcilanYuk::Surdur;
  /// The payload of a file's bytes. False for a file shorter than the
  /// digest, a digest that does not match, a stated length of 0 or beyond
  /// MaxPayloadBytes, or compressed bytes that do not give back exactly
  /// their stated length; false too, the payload empty, once `surdur` (when
  /// given) answers false.
  static bool Unpack(const QByteArray& file, QByteArray& payload, const Surdur& surdur = {});
  /// Unpack's checks up to the inflation, which `yuk` then makes as far as
  /// the payload is read (AcilanYuk), into `payload`, sized to the stated
  /// length. A refusal says why in `neden`, when given (nothing when
  /// `surdur` stopped it). A digest that does not match is told by what a
  /// user can act on first: a file that is not one of this program's, a
  /// file that ends before its compressed stream does (its length as
  /// stated and as the stream gives it), then the digest itself.
  static bool Open(const QByteArray& file, QByteArray& payload, AcilanYuk& yuk, const Surdur& surdur = {},
    QString* neden = nullptr);

  enum class Okuma
  {
    Tamam,       ///< the payload was read
    Yok,         ///< no file by that name
    Klasor,      ///< a folder
    DosyaDegil,  ///< a device, a pipe or a socket
    IzinYok,     ///< the file may not be read by this user
    OkumaHatasi, ///< opening or reading failed otherwise (ReadFile's text says how)
    Bozuk,       ///< too large, or not a valid container (ReadFile's text says why)
    Durdu        ///< the function asked said to stop
  };
  /// Reads a file and unpacks it. Anything other than a regular file is
  /// refused before it is opened (a device or a pipe may never end, and
  /// opening some devices acts on them), and again after, should the name
  /// have been given to one meanwhile; a file beyond MaxFileBytes is
  /// refused before it is read. For OkumaHatasi, systemText (when given)
  /// gets the system's words for what went wrong; for Bozuk, why the file
  /// is refused (with `yuk`, or for a file too large). `surdur` is asked
  /// between the pieces of the read and of Unpack. With `yuk`, the payload
  /// is opened (Open) and inflated as far as it is read: its damage is
  /// found there. With `iz`, the IzOzeti digest of the bytes read, taken
  /// as they are read, once they are read (empty before; nothing of a file
  /// refused by its size is read or digested).
  static Okuma ReadFile(const QString& fileName, QByteArray& payload, QString* systemText = nullptr,
    const Surdur& surdur = {}, AcilanYuk* yuk = nullptr, QByteArray* iz = nullptr);
};

#endif

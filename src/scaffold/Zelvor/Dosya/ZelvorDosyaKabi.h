/**
 * @class   ZelvorDosyaKabi
 * @brief   The container of the project and module files: the SHA-512
 *          digest of the compressed bytes, then the payload compressed by
 *          qCompress at level 7 (a 4-byte big-endian length, then the zlib
 *          stream).
 *
 * Pack and Unpack work on bytes in memory; Unpack trusts nothing (the digest
 * guards against damage, not against crafted files): a compressed length
 * that zlib could not reach from the bytes given is refused before any
 * memory is taken for it.
 */
#ifndef ZelvorDosyaKabi_h
#define ZelvorDosyaKabi_h

#include <QByteArray>

class ZelvorDosyaKabi
{
public:
  /// Length of the digest at the head of a file.
  static const int DigestBytes = 64;

  /// The file's bytes for a payload: digest, then the compressed payload.
  static QByteArray Pack(const QByteArray& payload);
  /// The payload of a file's bytes. False for a file shorter than the
  /// digest, a digest that does not match, or compressed bytes that do not
  /// give back a non-empty payload of exactly their stated length.
  static bool Unpack(const QByteArray& file, QByteArray& payload);
};

#endif

// What the file tests share: a module that uses every kind of member,
// anchor, flange and setting the module record knows; a description of the
// program-wide module, library and settings that compares by value (to tell
// whether a read restored them, or whether a refused read left them); and
// files in a temporary folder.
#ifndef DosyaSahnesi_h
#define DosyaSahnesi_h

#include "../Modul/KatalogFixture.h"
#include "../Modul/OrnekModul.h"

#include "Zelvor/Dosya/ZelvorDosyaKabi.h"
#include "Zelvor/Dosya/vkfZelvorProjectSave.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <vtkSmartPointer.h>

#include <memory>

class vkfLineMapper;
class vkiZelvorEgimliCephe;

namespace DosyaSahnesi
{
/// Adds to the catalogue's module everything the module record stores:
/// members between flanges (one a deck), coded members on a foot, on
/// members and on an other flange, a turned deck member, an other flange on
/// a member, anchors on connection and other flanges with a state, coded
/// anchors on a foot, a member and nothing, foot panels, stairs, a custom
/// plate size, the plate mode, rules and the module flag.
void ZenginModulKur();

/// A project: the module of ZenginModulKur, a library entry of a box
/// section in its own colour, an outline of four facades, the first filled
/// with two columns of modules (anchors and stairs included), the second
/// with hand-made members on the box section, linked, with a notch and a
/// hole; OrtuModu 12 and a negative storey count.
void ProjeKur();

/// The sloped facade of the project, or null.
vkiZelvorEgimliCephe* Egimli();

/// Every facade with its settings and elements (links by index in the
/// facade's list, sections and materials by value), the project values and
/// the grid texts of the mapper (or "no mapper").
QStringList ProjeTarifi(vkfLineMapper* mapper);

/// Writes or reads the project file; false with the error text on failure.
bool ProjeYaz(const QString& path, vkfLineMapper* mapper, QString* error = nullptr);
bool ProjeOku(const QString& path, vkfLineMapper* mapper, QString* error = nullptr);

/// Writes the project or module file as an earlier version of the program
/// (or anyone crafting one) could: without reading it back first, so that
/// what the readers refuse reaches the disk.
bool DenetimsizProjeYaz(const QString& path, vkfLineMapper* mapper);
bool DenetimsizModulYaz(const QString& path);

/// The program-wide module, library, anchor settings and plate mode, one
/// line per fact, sections and entries by value (use counts left out).
QStringList Tarif();

/// Expects the two descriptions to agree line by line.
void AyniTarif(const QStringList& actual, const QStringList& expected);

/// The use counts of the library entries, in library order.
QString KullanimSayilari();

/// The payload of a file written by this program (empty when refused).
QByteArray Payload(const QByteArray& file);

/// A file with the byte at (from the end when negative) changed.
QByteArray Flip(const QByteArray& file, int at);
/// A file packed again, with a valid digest, from its payload with from
/// replaced by to, or cut to keep bytes (from the end when negative).
QByteArray Repacked(const QByteArray& file, const QByteArray& from, const QByteArray& to);
QByteArray Cut(const QByteArray& file, int keep);
/// A file packed as the container packs it, with a valid digest, but by
/// zlib at `level` and stating `stated` bytes of payload: at level 0 the
/// stream keeps the payload in stored blocks of at most 65,535 bytes, each
/// behind a 5-byte header, after the stream's own 2-byte header.
QByteArray Packed(const QByteArray& payload, qint64 stated, int level);

/// QDataStream's encoding of a string (32-bit byte count, UTF-16BE).
QByteArray Metin(const QString& s);
/// QDataStream's encoding of a double (its 64 bits, big-endian).
QByteArray Double(double v);
/// QDataStream's encoding of a qint64 (big-endian).
QByteArray Int64(qint64 v);

/// Writes the module file; false with the error text on failure.
bool ModulYaz(const QString& path, QString* error = nullptr);
/// Reads the module file; false with the error text on failure.
bool ModulOku(const QString& path, QString* error = nullptr);

QByteArray DosyaOku(const QString& path);
void DosyaYaz(const QString& path, const QByteArray& bytes);
}

/// A catalogue-filled fixture with a temporary folder.
class DosyaFixture : public KatalogFixture
{
protected:
  QTemporaryDir Klasor;
  QString Yol(const char* name) const { return this->Klasor.filePath(QString::fromLatin1(name)); }
};

/// The project of ProjeKur in memory, with a grid mapper.
class ProjeFixture : public DosyaFixture
{
protected:
  void SetUp() override;
  /// The whole program-wide state: module, library, project and use counts.
  QStringList Hepsi();

  vtkSmartPointer<vkfLineMapper> Izgara;
};

#endif

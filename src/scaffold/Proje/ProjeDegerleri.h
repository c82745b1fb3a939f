/**
 * @class   ProjeDegerleri
 * @brief   The project's engineering values: name, live load and load
 *          class, the wind parameters of TS EN 12811-1, cladding, design
 *          code, storeys to load and the sway options.
 *
 * A plain record: the project settings dialog and the analysis read and
 * write the fields directly. Lengths in cm, loads and pressures in t/m²,
 * areas in m². The member initialisers are the program's defaults.
 */
#ifndef ProjeDegerleri_h
#define ProjeDegerleri_h

#include <QString>

class QDataStream;

class ProjeDegerleri
{
public:
  /// Writes the record (every field but OrtuTutturmaStili); ints as qint64.
  void Write(QDataStream& stream) const;
  /// Reads the record written by Write, replacing every field but
  /// OrtuTutturmaStili; an int keeps the low 32 bits of its qint64. Returns
  /// false, with this record unchanged, when the stream runs short or fails.
  bool Read(QDataStream& stream);
  /// The tag of the record that keeps OrtuTutturmaStili after the facades.
  static const char* TutturmaEtiketi() { return "OrtuTutturmaStili"; }
  /// Writes that record when OrtuTutturmaStili is not 0: the tag, then the
  /// style as a qint64 in the place of an id, so that a reader that knows
  /// no such record passes over it as over any other tag. A file without
  /// it, as every older file is, holds the style 0.
  void WriteTutturma(QDataStream& stream) const;
  /// Takes the style from the record's value; false, the stream marked
  /// corrupt and this record unchanged, when it is not 0, 1 or 2.
  bool ReadTutturma(QDataStream& stream, qint64 deger);

  QString IsinAdi;                    // project name
  QString AdaParselNo;                // parcel number
  double HareketliYuk = 0.2;          // live load q1 of a working level, t/m²
  double HareketliYukKatYukleme = 50; // share added to the neighbouring level, %
  int YukSinifi = 3;                  // load class 1..6
  double ABg = 1.0;                   // gross facade area, openings included, m²
  double ABn = 1.0;                   // net facade area, openings excluded, m²
  double Phi = 1.0;                   // ABn / ABg
  double KonumKatsayisi = 0.25;       // position factor c_s of the wind
  double CfDik = 1.3;                 // force coefficient across the scaffold
  double CfParalel = 1.0;             // force coefficient along the scaffold
  double RuzgarBasinci = 0.05;        // wind pressure q, t/m²
  int OrtuModu = 0;           // 0 unclad, 1 net, 2 sheeting; +10 for q by height
  int OrtuTutturmaStili = 0;  // wind transfer: 0 bars, 1 nodes, 2 ledger ends
  int Yonetmelik = 0;         // design code: 0 "TS648", 1 "AISC-ASD89"
  int YuklenecekKatSayisi = 0; // storeys to load; 0 loads all
  bool OtelemeX = true;        // the frame parallel to X may sway
  bool OtelemeY = true;        // the frame parallel to Y may sway
};

#endif

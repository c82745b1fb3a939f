// The texts that project and module files carry and that a failed open or
// save shows, written out here so that a changed letter fails the tests.
#ifndef DosyaMetinleri_h
#define DosyaMetinleri_h

#include <QString>

namespace metin
{
inline QString ProjeImzasi() { return QStringLiteral("Brovik_Zelvor_AnaEkran"); }
inline QString ModulImzasi() { return QStringLiteral("Brovik_Zelvor_Modul"); }
inline QString ProjeSurumu() { return QStringLiteral("2.7.0"); }
inline QString ModulSurumu() { return QStringLiteral("2.6.0"); }

inline QString Olusturulamadi() { return QStringLiteral("Dosya Oluşturulamadı!"); }
inline QString KlasorYok() { return QStringLiteral("Dosya Oluşturulamadı!\nKaydedilecek klasör bulunamadı."); }
inline QString KlasorDosya() { return QStringLiteral("Dosya Oluşturulamadı!\nKaydedilecek klasörün yolu bir dosya, klasör değil."); }
inline QString YazmaIzniYok() { return QStringLiteral("Dosya Oluşturulamadı!\nBu klasöre veya dosyaya yazma izniniz yok."); }
inline QString YazilacakKlasor() { return QStringLiteral("Dosya Oluşturulamadı!\nSeçilen yol bir klasör, dosya değil."); }
inline QString Okunamadi() { return QStringLiteral("Dosya Okunamadı!\n"); }
inline QString DosyaYok() { return QStringLiteral("Dosya Okunamadı!\nDosya bulunamadı."); }
inline QString Klasor() { return QStringLiteral("Dosya Okunamadı!\nSeçilen yol bir klasör, dosya değil."); }
inline QString DosyaDegil() { return QStringLiteral("Dosya Okunamadı!\nSeçilen yol bir dosya değil (aygıt, boru veya soket)."); }
inline QString IzinYok() { return QStringLiteral("Dosya Okunamadı!\nBu dosyayı okuma izniniz yok."); }
inline QString OkumaHatasi() { return QStringLiteral("Dosya Okunamadı!\nOkuma hatası: Input/output error"); }
inline QString Bozuk() { return QStringLiteral("Dosya yanlış veya bozuk!"); }
inline QString ModulDegil() { return QStringLiteral("Seçilen Dosya Modül Dosyası Değil!"); }
inline QString ProjeDegil() { return QStringLiteral("Hatali Proje Dosyası!"); }
/// A module file opened as a project, and a project file opened as a
/// module: the refusal, then what the file is and where it opens.
inline QString ModulDosyasiAcildi() { return QStringLiteral("Hatali Proje Dosyası!\nBu bir modül dosyası (.zmd), proje değil; \"Ayarlar\" > \"Modül Ayarları\" penceresinde \"Modül Aç\" ile açılır."); }
inline QString ProjeDosyasiAcildi() { return QStringLiteral("Seçilen Dosya Modül Dosyası Değil!\nBu bir proje dosyası (.zpd), modül değil; \"Dosya\" > \"Proje Aç\" ile açılır."); }
/// A module file of version 2.5.0: the program's version named is the
/// project version.
inline QString EskiModulSurumu() { return QStringLiteral("Farklı Version Modül Dosyası \nDosya Versionu :2.5.0\nProgram Versiyonu :2.7.0"); }
/// A save refused because the file it wrote would not open; the reason
/// follows on a line of its own.
inline QString KayitYapilmadi() { return QStringLiteral("Kaydedilecek dosya açılamayacağı için kayıt yapılmadı!"); }
inline QString EskiProjeSurumu() { return QStringLiteral("Farklı Version Proje Dosyası \nDosya Versionu :2.5.0\nProgram Versiyonu :2.7.0"); }
}

#endif

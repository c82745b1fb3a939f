/**
 * @file    ElemanMetinleri.h
 * @brief   The texts under which the windows show an element's joint type
 *          and load mode, in one table that every view and dialog reads,
 *          and the name of its kind as a reason about a file gives it.
 *
 * Joint types are the values of vkiElemanTaban::GetBirlesimSekli, load
 * modes the values of vkiElemanTaban::GetDurum.
 */
#ifndef ElemanMetinleri_h
#define ElemanMetinleri_h

#include <QString>
#include <QStringList>

/// Number of joint types (0 to 3).
constexpr int BirlesimSekliSayisi = 4;

/// "Ankastre" (0), "Mafsallı-R3" (1), "Mafsallı-R2" (2), "Mafsallı-R2 ve R3"
/// (3); an empty text for any other value.
QString BirlesimSekliMetni(int sekil);
/// The four joint-type texts in value order.
QStringList BirlesimSekliMetinleri();
/// The joint type of a text, -1 for a text that names none.
int BirlesimSekliDegeri(const QString& metin);
/// Where only fixed or hinged is offered: "Ankastre" (0), "Mafsallı" (1).
QString IkiliBirlesimMetni(int sekil);

/// Load modes: 1 "Tüm Yüklemeler" (every load), 2 "Sadece Ölü Yük" (dead
/// load only); an empty text for any other value.
QString YuklemeModuMetni(int durum);
/// The load mode of a text, 0 for a text that names none.
int YuklemeModuDegeri(const QString& metin);

/// An element's kind as the windows call it, for a class name
/// (GetClassName): "boru", "kutu profil", "döşeme", "flanş", "ayak",
/// "ankraj", "merdiven"; the class name itself for any other.
QString ElemanTuruMetni(const char* sinif);

#endif

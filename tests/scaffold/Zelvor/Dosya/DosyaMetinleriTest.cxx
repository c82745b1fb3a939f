/*
 * Checks, case by case, that the magic, version and message texts of vkfZelvorProjectSave and the
 * stored placement-rule names equal the literal copies in DosyaMetinleri.h. Each case pairs a
 * producer of the program's text with a producer of the expected text. Messages built from a
 * reason, such as CannotCreate or NotSaved, are composed inline by lambdas. Every case's name
 * becomes its test name, so names must be unique and valid identifiers.
 */
#include "Zelvor/Dosya/DosyaMetinleri.h"

#include "Zelvor/Dosya/vkfZelvorProjectSave.h"
#include "Zelvor/Modul/YerlesimKurallari.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using S = vkfZelvorProjectSave;

struct MetinCase
{
  const char* name;
  // Plain function pointers, so only captureless lambdas, which convert to them, can build
  // composed texts.
  QString (*actual)();
  QString (*expected)();
};
void PrintTo(const MetinCase& c, std::ostream* os)
{
  *os << c.name;
}

class FileTexts : public ::testing::TestWithParam<MetinCase>
{
};

// Magics and versions begin every file written; an error text is what a
// person sees when a file is refused.
TEST_P(FileTexts, AreTheTextsFilesAndPeopleKnow)
{
  // Compared as UTF-8 std::string so a failure prints both texts readably, Turkish letters
  // included.
  EXPECT_EQ(GetParam().actual().toStdString(), GetParam().expected().toStdString());
}

// NotSaved with a null reason must give the bare text with no newline, and with a reason must put
// it on a line of its own; the last two cases pin both.
INSTANTIATE_TEST_SUITE_P(ProjectSave, FileTexts,
  ::testing::Values(MetinCase{ "projectMagic", &S::ProjectMagic, &metin::ProjeImzasi },
    MetinCase{ "moduleMagic", &S::ModuleMagic, &metin::ModulImzasi },
    MetinCase{ "projectVersion", &S::ProjectVersion, &metin::ProjeSurumu },
    MetinCase{ "moduleVersion", &S::ModuleVersion, &metin::ModulSurumu },
    MetinCase{ "cannotCreate", [] { return S::CannotCreate(S::NoSuchFolder()); },
      [] { return metin::Olusturulamadi() + QStringLiteral("\nKaydedilecek klasör bulunamadı."); } },
    MetinCase{ "noSuchFile", [] { return S::CannotRead(S::NoSuchFile()); }, &metin::DosyaYok },
    MetinCase{ "isAFolder", [] { return S::CannotRead(S::IsAFolder()); }, &metin::Klasor },
    MetinCase{ "notARegularFile", [] { return S::CannotRead(S::NotARegularFile()); }, &metin::DosyaDegil },
    MetinCase{ "noReadPermission", [] { return S::CannotRead(S::NoReadPermission()); }, &metin::IzinYok },
    MetinCase{ "readError", [] { return S::CannotRead(S::ReadError("Input/output error")); }, &metin::OkumaHatasi },
    MetinCase{ "damaged", &S::Damaged, &metin::Bozuk },
    MetinCase{ "notAModule", &S::NotAModule, &metin::ModulDegil },
    MetinCase{ "notAProject", &S::NotAProject, &metin::ProjeDegil },
    MetinCase{ "otherModuleVersion", [] { return S::OtherModuleVersion("2.5.0"); }, &metin::EskiModulSurumu },
    MetinCase{ "otherProjectVersion", [] { return S::OtherProjectVersion("2.5.0"); }, &metin::EskiProjeSurumu },
    MetinCase{ "notSaved", [] { return S::NotSaved(QString()); }, &metin::KayitYapilmadi },
    MetinCase{ "notSavedWithItsReason", [] { return S::NotSaved(QStringLiteral("H -1")); },
      [] { return metin::KayitYapilmadi() + QStringLiteral("\nH -1"); } }),
  [](const ::testing::TestParamInfo<MetinCase>& info) { return std::string(info.param.name); });

struct KuralCase
{
  const char* name;
  YerlesimKurali kural;
  // Must be a UTF-8 literal: the comparison is against toStdString, which yields UTF-8, so "Başta"
  // matches only if this source is saved as UTF-8.
  const char* text; // UTF-8
};
void PrintTo(const KuralCase& c, std::ostream* os)
{
  *os << c.name;
}

class PlacementRuleTexts : public ::testing::TestWithParam<KuralCase>
{
};

// Module files store each member's rule as this text, and a module read
// matches members to cells by it.
TEST_P(PlacementRuleTexts, AreTheStoredTexts)
{
  EXPECT_EQ(YerlesimKuraliAdi(GetParam().kural).toStdString(), std::string(GetParam().text));
}

INSTANTIATE_TEST_SUITE_P(ModuleMember, PlacementRuleTexts,
  ::testing::Values(KuralCase{ "everywhere", YerlesimKurali::HerYerde, "Her Yerde" },
    KuralCase{ "firstColumn", YerlesimKurali::SadeceBasta, "Sadece Başta" },
    KuralCase{ "lastColumn", YerlesimKurali::SadeceSonda, "Sadece Sonda" },
    KuralCase{ "topRow", YerlesimKurali::SadeceUstte, "Sadece Üstte" },
    KuralCase{ "bottomRow", YerlesimKurali::SadeceAltta, "Sadece Altta" },
    KuralCase{ "firstDiagonal", YerlesimKurali::Capraz1, "1. Çapraz Eleman" },
    KuralCase{ "secondDiagonal", YerlesimKurali::Capraz2, "2. Çapraz Eleman" }),
  [](const ::testing::TestParamInfo<KuralCase>& info) { return std::string(info.param.name); });
}

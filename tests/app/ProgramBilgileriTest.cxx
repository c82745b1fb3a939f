// The texts the program describes itself with, and the web page opener.
#include "app/ProgramBilgileri.h"

#include <gtest/gtest.h>

#include <vector>

TEST(ProgramBilgileri, TitleIsProductAndVersion)
{
  EXPECT_EQ(GetProgramTitle(), QString("ZelvorKantra v2.7.2"));
  // gTitleSuffix is global and is restored at the end, so later tests see the plain title.
  const QString onceki = gTitleSuffix;
  gTitleSuffix = " Beta";
  EXPECT_EQ(GetProgramTitle(), QString("ZelvorKantra v2.7.2 Beta"));
  gTitleSuffix = onceki;
}

TEST(ProgramBilgileri, ContactTextHasNoBlankAfterTelefon)
{
  const QString metin = GetContactText();
  // Blocks are separated by blank lines, and "Telefon:" is followed by the number with no space.
  EXPECT_TRUE(metin.startsWith(gCompanyName + "\n\nAdres: " + gCompanyAddress + "\n\n"));
  EXPECT_TRUE(metin.contains("\n\nTelefon:" + gSupportPhone + "\n\nWeb: " + gCompanyWeb + "\n\nE-Mail: " + gCompanyEmail));
  // The address holds exactly two line breaks, each followed by a space.
  EXPECT_EQ(gCompanyAddress.count("\n "), 2);
}

TEST(ProgramBilgileri, BuildTextHasSixLinesAfterItsHead)
{
  const QStringList satirlar = GetBuildInfo().split('\n');
  ASSERT_EQ(satirlar.size(), 6);
  EXPECT_EQ(satirlar[0], QString("Build:"));
  EXPECT_EQ(satirlar[2], QString(qVersion()));
  EXPECT_TRUE(satirlar[3].startsWith("9."));
}

TEST(ProgramBilgileri, HelpAddressesUnderTheServicePath)
{
  EXPECT_TRUE(gCompanyWeb.startsWith("https://"));
  EXPECT_EQ(GetServiceUrl(), gCompanyWeb + "/service/zelvorkantra");
  EXPECT_EQ(GetHelpUrl(), gCompanyWeb + "/service/zelvorkantra/help");
  EXPECT_EQ(GetHelpPageUrl(1), gCompanyWeb + "/service/zelvorkantra/help/1.html");
}

TEST(ProgramBilgileri, OpenerTakesOnlyHttps)
{
  std::vector<QUrl> acilan;
  // SetUrlOpener returns the previous opener, which is put back at the end; this one only records
  // what it is asked to open.
  const UrlOpener onceki = SetUrlOpener([&acilan](const QUrl& u) {
    acilan.push_back(u);
    return true;
  });
  EXPECT_TRUE(OpenWebPage(QUrl("https://example.org/a")));
  EXPECT_FALSE(OpenWebPage(QUrl("http://example.org/a")));
  EXPECT_FALSE(OpenWebPage(QUrl("file:///etc/passwd")));
  EXPECT_FALSE(OpenWebPage(QUrl()));
  // Only the https address reached the opener; http, file and empty addresses were refused before
  // it was called.
  ASSERT_EQ(acilan.size(), 1u);
  EXPECT_EQ(acilan[0], QUrl("https://example.org/a"));
  SetUrlOpener(onceki);
}

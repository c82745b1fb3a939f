/*
 * Holds the program-wide texts and builds the program title, build text, contact text and web
 * addresses from them by plain string formatting. Web pages open through a single replaceable
 * opener kept in a function-local static. OpenWebPage lets only valid https addresses reach that
 * opener, and ShowWebPage backs a failed opening with a warning box whose address text can be
 * selected. The addresses nest: a help page is built on the help address, which is built on the
 * service address, so gCompanyWeb and gServicePath move all of them.
 */
#include "ProgramBilgileri.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QtGlobal>

#include <vtkVersionMacros.h>

// Each arg fills the lowest remaining marker, giving "2.7.2".
QString gProgramVersion = QString("%1.%2.%3").arg(2).arg(7).arg(2);
QString gProductTitle = QStringLiteral("ZelvorKantra");
QString gTitleSuffix;
QString gCompanyName = QString::fromUtf8(ZK_COMPANY_NAME);
QString gCompanyAddress = QString::fromUtf8(ZK_COMPANY_ADDRESS);
QString gSupportPhone = QString::fromUtf8(ZK_SUPPORT_PHONE);
QString gCompanyWeb = QString::fromUtf8(ZK_COMPANY_WEB);
QString gCompanyEmail = QString::fromUtf8(ZK_COMPANY_EMAIL);
QString gCompanyDomain = QString::fromUtf8(ZK_COMPANY_DOMAIN);
QString gServicePath = QStringLiteral("zelvorkantra");

namespace
{
bool TarayicidaAc(const QUrl& url)
{
  return QDesktopServices::openUrl(url);
}

UrlOpener& Acici()
{
  // Created on the first call; SetUrlOpener assigns through the returned reference, so every later
  // OpenWebPage uses the replacement.
  static UrlOpener acici = TarayicidaAc;
  return acici;
}

QString Platform()
{
#if defined(Q_OS_WIN)
  return QStringLiteral("Win32");
#elif defined(Q_OS_LINUX)
  return QStringLiteral("Linux");
#else
  return QStringLiteral("Unix");
#endif
}

int DerleyiciSurumu()
{
#if defined(__clang__)
  // Packs major, minor and patch into one number, e.g. 13.2.1 gives 130201; MSVC's own number is
  // used as is, and 0 means an unknown compiler.
  return __clang_major__ * 10000 + __clang_minor__ * 100 + __clang_patchlevel__;
#elif defined(__GNUC__)
  return __GNUC__ * 10000 + __GNUC_MINOR__ * 100 + __GNUC_PATCHLEVEL__;
#elif defined(_MSC_VER)
  return _MSC_VER;
#else
  return 0;
#endif
}
}

void InitProgramResources()
{
  Q_INIT_RESOURCE(zelvorkantra);
}

QString GetProgramTitle()
{
  // The suffix follows the version with no separator, so it carries its own leading space when it
  // is set.
  return QString("%1 v%2%3").arg(gProductTitle, gProgramVersion, gTitleSuffix);
}

QString GetBuildInfo()
{
  return QString("Build:\n%1 - %2\n%3\n%4\n%5\n%6")
    .arg(QString(__DATE__))
    .arg(QString(__TIME__))
    .arg(QString(qVersion()))
    .arg(QString(VTK_VERSION))
    .arg(Platform())
    .arg(DerleyiciSurumu());
}

QString GetContactText()
{
  return QString("%1\n\nAdres: %2\n\nTelefon:%3\n\nWeb: %4\n\nE-Mail: %5")
    .arg(gCompanyName, gCompanyAddress, gSupportPhone, gCompanyWeb, gCompanyEmail);
}

QString GetServiceUrl()
{
  return QString("%1/service/%2").arg(gCompanyWeb, gServicePath);
}

QString GetHelpUrl()
{
  return QString("%1/help").arg(GetServiceUrl());
}

QString GetHelpPageUrl(int n)
{
  return QString("%1/%2.html").arg(GetHelpUrl()).arg(n);
}

UrlOpener SetUrlOpener(UrlOpener opener)
{
  UrlOpener eski = Acici();
  // An empty function puts the desktop opener back; the previous opener is returned so a caller
  // can restore it later.
  Acici() = opener ? std::move(opener) : UrlOpener(TarayicidaAc);
  return eski;
}

bool OpenWebPage(const QUrl& url)
{
  if (!url.isValid() || url.scheme() != QLatin1String("https"))
  {
    return false;
  }
  return Acici()(url);
}

QString BrowserNotOpenedText(const QUrl& url)
{
  return QCoreApplication::translate("ProgramBilgileri",
    "Sayfa açılamadı: bu bilgisayarda bir web tarayıcısı başlatılamadı.\n\nSayfayı bir tarayıcıda açmak için "
    "adresini buradan seçip kopyalayabilirsiniz:\n%1")
    .arg(url.toString());
}

bool ShowWebPage(QWidget* parent, const QUrl& url)
{
  if (OpenWebPage(url))
  {
    return true;
  }
  QMessageBox kutu(QMessageBox::Warning, QCoreApplication::translate("ProgramBilgileri", "Uyarı!"),
    BrowserNotOpenedText(url), QMessageBox::Ok, parent);
  // The address is shown literally, not read as rich text.
  kutu.setTextFormat(Qt::PlainText);
  // The address is the user's way to the page: it is read off the box.
  kutu.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  kutu.exec();
  return false;
}

void ShowHelpPage(QWidget* parent, const QString& page)
{
  // A page such as "3.html" gives the help address, then "/3.html".
  ShowWebPage(parent, QUrl(GetHelpUrl() + QLatin1Char('/') + page));
}

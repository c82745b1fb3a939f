/**
 * @file    ProgramBilgileri.h
 * @brief   How the program describes itself: the program-wide texts (title,
 *          version, the maker's contact values), the texts built from them
 *          (program title, build text, contact text, service and help
 *          addresses) and the one way web pages are opened.
 */
#ifndef ProgramBilgileri_h
#define ProgramBilgileri_h

#include <QString>
#include <QUrl>

#include <functional>

class QWidget;

extern QString gProgramVersion;  ///< "2.7.2"
extern QString gProductTitle;    ///< "ZelvorKantra"
extern QString gTitleSuffix;     ///< empty
extern QString gCompanyName;     ///< the maker's legal name (build setting)
extern QString gCompanyAddress;  ///< three lines separated by "\n "
extern QString gSupportPhone;    ///< support telephone number
extern QString gCompanyWeb;      ///< the maker's https base address
extern QString gCompanyEmail;    ///< e-mail address
extern QString gCompanyDomain;   ///< the organisation domain
extern QString gServicePath;     ///< "zelvorkantra"

/// Makes the icons and the logo (":/Icons/...") available; the library's
/// resources are not linked in by themselves.
void InitProgramResources();

/// "ZelvorKantra v2.7.2" followed by the suffix.
QString GetProgramTitle();
/// "Build:\n<date> - <time>\n<Qt version>\n<VTK version>\n<platform>\n<compiler version>".
QString GetBuildInfo();
/// The maker's contact text ("Telefon:" directly followed by the number).
QString GetContactText();
/// "<web>/service/<path>".
QString GetServiceUrl();
/// "<service>/help".
QString GetHelpUrl();
/// The numbered help page "<help>/<n>.html".
QString GetHelpPageUrl(int n);

/// What opens a web page; returns whether it was opened.
using UrlOpener = std::function<bool(const QUrl&)>;
/// Puts an opener in place (the desktop's browser by default); an empty
/// function restores the default. Returns the one replaced.
UrlOpener SetUrlOpener(UrlOpener opener);
/// Opens an https address through the opener; refuses (false, nothing
/// opened) any other scheme or an invalid address.
bool OpenWebPage(const QUrl& url);
/// The text that says no web browser could be opened, with the address.
QString BrowserNotOpenedText(const QUrl& url);
/// Opens the page (OpenWebPage); when that fails, says so in a warning box
/// "Uyarı!" over parent (none: a window of its own) whose text, the address
/// in it, can be selected and copied. Returns whether the page was opened.
bool ShowWebPage(QWidget* parent, const QUrl& url);
/// ShowWebPage of a help page ("3.html") under the help address.
void ShowHelpPage(QWidget* parent, const QString& page);

#endif

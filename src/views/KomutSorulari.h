/**
 * @file    KomutSorulari.h
 * @brief   The input dialogs and warnings that several commands of the 3D
 *          views share: a section from the library, the size of foot-panel
 *          plates, a member of no length.
 *
 * Each returns what the user gave, or says the question was cancelled;
 * nothing here changes the model.
 */
#ifndef KomutSorulari_h
#define KomutSorulari_h

class KesitKaydi;
class QString;
class QWidget;

/// Asks for a library section by name (list in library order, first one
/// current, label "Mevcut Profiller:"); null when cancelled or empty.
KesitKaydi* AskLibrarySection(QWidget* parent, const QString& baslik);

/// Asks width (30), height (5) and wall thickness (0.2) of the foot-panel
/// plates, 0 to 10,000,000 cm with the given decimals, and writes them as
/// the plate size height, width, thickness, 0, 0. A width outside
/// DegerSinirlari::AyakSaciGenisligi (one of 0 lays no plate), or another
/// size outside DegerSinirlari::AyakPaneliOlcusu, which a file takes, is
/// refused with the range warning. False at the first cancelled or refused
/// question (the size is then not complete).
bool AskFootPanelSize(QWidget* parent, int ondalik, double boyut[5]);

/// Says that plates this narrow would lay more than a foot panel may have
/// (DegerSinirlari::EnCokAyakSaci), so none is laid.
void WarnTooManyPlates(QWidget* parent);

/// The text that refuses a member between two equal points.
inline constexpr const char* SifirUzunluk = "Sıfır uzunlukta eleman eklenemez!";

#endif

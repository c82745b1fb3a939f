/*
 * Builds the note listing, facade by facade, the anchors an analysis left out for meeting no wall,
 * or an empty string when none did.
 */
#include "DuvarsizAnkrajNotu.h"

#include "scaffold/Zelvor/Cephe/vkiZelvorCephe.h"

#include <QCoreApplication>
#include <QStringList>

QString WallLessAnchorsNote(const std::vector<vkiZelvorCephe*>& cepheler)
{
  // Texts are translated in the "vkiMainWindow" context, so they share that window's translations.
  const auto tr = [](const char* metin) { return QCoreApplication::translate("vkiMainWindow", metin); };
  QStringList satirlar;
  for (const vkiZelvorCephe* c : cepheler)
  {
    if (c->GetWallLessAnchorCount() > 0)
    {
      satirlar << tr(" %1: %2 ankraj").arg(c->GetName()).arg(c->GetWallLessAnchorCount());
    }
  }
  if (satirlar.isEmpty())
  {
    return QString();
  }
  return tr("Duvar ucu cephenin duvarına denk gelmeyen ankrajlar mesnet alınmadı ve modele katılmadı:\n%1\n"
            "Analiz, duvara gerçekten bağlı ankrajlarla yapıldı.")
    .arg(satirlar.join(QLatin1Char('\n')));
}

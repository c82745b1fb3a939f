// What a solve reports: progress through queued calls, the log lines, the
// debug lines of a failure, and the pause setting.
#include "CerceveModeli.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <vector>

namespace
{
using namespace cerceve;

class IlerlemeKaydi : public QObject
{
  Q_OBJECT
public:
  std::vector<int> Degerler;
  int Alt = -1, Ust = -1;
public slots:
  void setRange(int low, int high)
  {
    this->Alt = low;
    this->Ust = high;
  }
  void setValue(int value) { this->Degerler.push_back(value); }
};

struct KayitFixture : ::testing::Test
{
  int argc = 1;
  char name[8] = "test";
  char* argv[1] = { name };
  QCoreApplication App{ argc, argv };
  Model m;
  IlerlemeKaydi Ilerleme;
  QStringList Log{ "eski satir" };

  void Konsol(bool hinged)
  {
    const Bayraklar mafsal = { 1, 1, 1, 1, 0, 0 };
    vkiDugum* a = m.Dugum(0, 0, 0, Ankastre);
    vkiDugum* b = m.Dugum(200, 0, 0);
    m.Cubuk(a, b, nullptr, nullptr, hinged ? &mafsal : nullptr);
  }
  // Log lines without the elapsed-time and residual figures.
  QStringList Metinler() const
  {
    QStringList lines;
    for (const QString& line : this->Log)
    {
      const bool figure = line.startsWith("Gecen süre:") || line.startsWith("Bağıl Artık :");
      lines << (figure ? line.left(line.indexOf(':') + 1) : line);
    }
    return lines;
  }
};

TEST_F(KayitFixture, SuccessReportsEveryStage)
{
  Konsol(false);
  ASSERT_EQ(m.Coz(&Ilerleme, &Log), 1);
  EXPECT_TRUE(Ilerleme.Degerler.empty()); // queued, not called directly
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Ilerleme.Alt, 0);
  EXPECT_EQ(Ilerleme.Ust, 6);
  EXPECT_EQ(Ilerleme.Degerler, (std::vector<int>{ 1, 2, 3, 4, 5, 6 }));
  const QStringList expected = { "Kod Numaraları verildi.", "Gecen süre:", "Matrisler Oluşturuldu.", "Gecen süre:",
    "Çubuk Kod Numaraları oluşturuldu", "Gecen süre:", "Yük Matrisi oluşturuldu.", "Gecen süre:",
    "Bant Genisliği :5", "Bant geniliği hesaplandı.", "Gecen süre:", "Yukleme Adedi :1",
    "Toplam Cubuk Sayısı :1", "Toplam Dügüm Sayısı :2", "Yapi Sitifnes Matrisi :7x7", "Bağıl Artık :",
    "Matris Heaspları bitti",
    "Gecen süre:", "Cubuk uç kuvetleri hesaplandı.", "Gecen süre:", "Hesaplama Bitti.", "Gecen süre:" };
  EXPECT_EQ(Metinler().join(" | ").toStdString(), expected.join(" | ").toStdString());
  bool ok = false;
  Log.last().mid(QString("Gecen süre:").size()).toDouble(&ok);
  EXPECT_TRUE(ok) << Log.last().toStdString();
  // The residual of a one-bar frame is round-off.
  const QString residual = Log.filter("Bağıl Artık :").value(0);
  EXPECT_LT(residual.mid(residual.indexOf(':') + 1).toDouble(&ok), 1e-12) << residual.toStdString();
  EXPECT_TRUE(ok);
}

QStringList Debug;
void Yakala(QtMsgType, const QMessageLogContext&, const QString& text)
{
  Debug << text;
}

TEST_F(KayitFixture, FailureReportsAndStops)
{
  Konsol(true);
  Debug.clear();
  const QtMessageHandler old = qInstallMessageHandler(Yakala);
  const int result = m.Coz(&Ilerleme, &Log);
  qInstallMessageHandler(old);
  ASSERT_EQ(result, -1);
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(Ilerleme.Degerler, (std::vector<int>{ 1 }));
  const QStringList tail = Metinler().mid(Metinler().size() - 3);
  EXPECT_EQ(tail.join(" | ").toStdString(),
    "Sistem Stabil Değil.. | Sistem mafsallarını ve/veya ayak adedini kontrol ediniz. | Analiz Durduruldu.");
  EXPECT_FALSE(Log.contains("eski satir")); // cleared when numbering starts
  // The free end's rotation about Y has no stiffness: equation 5.
  EXPECT_TRUE(Log.contains("Stabil olmayan serbestlik : Düğüm 2 ry")) << Log.join(" | ").toStdString();
  const QString all = Debug.join('\n');
  EXPECT_TRUE(all.contains("Kosegen Sıfır veya negatif")) << all.toStdString();
  EXPECT_TRUE(all.contains("Sistem Stabil Değil..")) << all.toStdString();
  EXPECT_TRUE(all.contains("Hesaplama Durduruldu")) << all.toStdString();
}

TEST_F(KayitFixture, NothingPostedOrLoggedWithoutTargets)
{
  Konsol(false);
  ASSERT_EQ(m.Coz(), 1);
  QCoreApplication::sendPostedEvents();
  EXPECT_TRUE(Ilerleme.Degerler.empty());
  EXPECT_EQ(Log.join(" | ").toStdString(), "eski satir");
}

TEST(Solver, PauseSetting)
{
  vkiCozum* s = vkiCozum::New();
  EXPECT_EQ(s->GetBeklemeSuresi(), 2000);
  EXPECT_STREQ(s->GetClassName(), "vkmCozum");
  s->Release(); // deletes at once
  EXPECT_EQ(vkiCozum::GetVarsayilanBeklemeSuresi(), 2000);
  vkiCozum::SetVarsayilanBeklemeSuresi(0);
  vkiCozum* t = vkiCozum::New();
  EXPECT_EQ(t->GetBeklemeSuresi(), 0);
  t->Release();
  vkiCozum::SetVarsayilanBeklemeSuresi(2000);
}
}

#include "CozumKayitTest.moc"

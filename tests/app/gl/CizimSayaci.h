// A counter of the renders of one render window, for the tests that check
// that a command draws a view.
#ifndef CizimSayaci_h
#define CizimSayaci_h

#include <QSize>

#include <vtkCallbackCommand.h>
#include <vtkCommand.h>
#include <vtkNew.h>
#include <vtkRenderWindow.h>

// Counts the renders of one render window while it lives, and keeps the
// size of the last.
class CizimSayaci
{
public:
  explicit CizimSayaci(vtkRenderWindow* pencere)
    : Pencere(pencere)
  {
    this->Komut->SetClientData(this);
    this->Komut->SetCallback([](vtkObject* kaynak, unsigned long, void* sayac, void*) {
      auto* s = static_cast<CizimSayaci*>(sayac);
      ++s->Sayi;
      const int* boyut = static_cast<vtkRenderWindow*>(kaynak)->GetSize();
      s->Boyut = QSize(boyut[0], boyut[1]);
    });
    this->Gozcu = pencere->AddObserver(vtkCommand::StartEvent, this->Komut);
  }
  ~CizimSayaci() { this->Pencere->RemoveObserver(this->Gozcu); }
  int Sayi = 0;
  QSize Boyut;

private:
  vtkRenderWindow* Pencere;
  vtkNew<vtkCallbackCommand> Komut;
  unsigned long Gozcu = 0;
};

#endif

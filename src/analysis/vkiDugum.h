/**
 * @class   vkiDugum
 * @brief   Node of the frame: number, coordinates in cm, support, loads, results.
 *
 * Equation numbers, one per degree of freedom ux, uy, uz, rx, ry, rz (global
 * axes): -1 switched off, 0 restrained, 1 and up the equation; the solver
 * assigns them. A node without a support (restraint) is free in all six.
 */
#ifndef vkiDugum_h
#define vkiDugum_h

#include "vkiReaksiyonlarDugum.h"
#include "vkiSonucHaritasi.h"
#include "vkiYukDugum.h"

#include <vector>

class vkiSerbestlik;
class vkiYukCesiti;

class vkiDugum : public vkiTaban
{
public:
  static vkiDugum* New() { return new vkiDugum; }
  const char* GetClassName() const override { return "vkiDugum"; }

  void SetNumara(int number) { this->Numara = number; }
  int GetNumara() const { return this->Numara; }

  /// Coordinates x, y, z in cm.
  void SetKoordinat(const double point[3]);
  void SetKoordinat(double x, double y, double z);
  const double* GetKoordinat() const { return this->Koordinat; }
  void CopyKoordinat(double point[3]) const;

  /// Counted: registers the new support, unregisters the old one.
  void SetSerbestlik(vkiSerbestlik* restraint);
  vkiSerbestlik* GetSerbestlik() const { return this->Serbestlik; }

  /// The six equation numbers; the solver writes them.
  int* GetKodNumaralari() { return this->KodNumaralari; }
  const int* GetKodNumaralari() const { return this->KodNumaralari; }

  const std::vector<vkiYukDugum*>& GetYukler() const { return this->Yukler; }
  /// Adds the load's magnitude to the load of the same case and direction, or appends a copy.
  void AddYuk(const vkiYukDugum& load);

  /// A zeroed result record for every case of the list.
  void CreateSonuclar(const vkiYukCesiti* cases) { this->Sonuclar.Create(cases); }
  /// CreateSonuclar for many nodes at once, their records in one block.
  static void CreateSonuclar(const std::vector<vkiDugum*>& nodes, const vkiYukCesiti* cases);
  void DeleteSonuclar() { this->Sonuclar.Delete(); }
  vkiReaksiyonlarDugum* GetOrCreateSonuc(int id) { return this->Sonuclar.GetOrCreate(id); }
  vkiReaksiyonlarDugum* GetSonuc(int id) const { return this->Sonuclar.Get(id); }
  /// Adds every nodal load to the applied loads of its case's record.
  void CollectYukler();

protected:
  vkiDugum() = default;
  ~vkiDugum() override;

private:
  int Numara = 0;
  double Koordinat[3] = { 0, 0, 0 };
  int KodNumaralari[6] = { 0, 0, 0, 0, 0, 0 };
  vkiSerbestlik* Serbestlik = nullptr;
  std::vector<vkiYukDugum*> Yukler;
  vkiSonucHaritasi<vkiReaksiyonlarDugum> Sonuclar;
};

#endif

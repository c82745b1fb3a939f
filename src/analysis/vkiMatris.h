/**
 * @class   vkiMatris
 * @brief   Rectangular matrix of doubles, rows and columns from 0.
 *
 * Rows are contiguous and follow each other in one block, so a row pointer
 * can be walked across rows with the column count as stride. Large blocks
 * are asked for in huge pages: a band matrix of hundreds of MB then costs a
 * few hundred page faults instead of tens of thousands.
 */
#ifndef vkiMatris_h
#define vkiMatris_h

#include <cstddef>

class vkiMatris
{
public:
  vkiMatris() = default;
  ~vkiMatris() { this->Free(); }
  vkiMatris(const vkiMatris& other) { *this = other; }
  /// Takes the size of the source and copies every element.
  vkiMatris& operator=(const vkiMatris& other);

  /// Frees the old contents, then allocates rows x cols elements set to 0.
  void Resize(int rows, int cols);
  /// Sets every element.
  void Fill(double value);
  /// Frees everything; the size becomes 0 x 0.
  void Free();
  /// Row i, or null when i is not a row of the matrix.
  double* GetSatir(int i);
  const double* GetSatir(int i) const;
  int GetSatirSayisi() const { return this->Satir; }
  int GetSutunSayisi() const { return this->Sutun; }
  /// Copies one row per row of the matrix from the given rows, each of the current width.
  void SetSatirlar(const double* const* rows);
  /// Bytes held by the elements.
  size_t GetBellek() const { return this->Boyut() * sizeof(double); }

private:
  size_t Boyut() const { return static_cast<size_t>(this->Satir) * static_cast<size_t>(this->Sutun); }

  double* Veri = nullptr;
  int Satir = 0;
  int Sutun = 0;
};

#endif

/**
 * @class   vkiMatris
 * @brief   Rectangular matrix of doubles, rows and columns from 0.
 *
 * Rows are contiguous and follow each other in one block, so a row pointer
 * can be walked across rows with the column count as stride.
 */
#ifndef vkiMatris_h
#define vkiMatris_h

#include <cstddef>
#include <vector>

class vkiMatris
{
public:
  vkiMatris() = default;
  vkiMatris(const vkiMatris& other) = default;
  /// Takes the size of the source and copies every element.
  vkiMatris& operator=(const vkiMatris& other) = default;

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
  size_t GetBellek() const { return this->Veri.capacity() * sizeof(double); }

private:
  std::vector<double> Veri;
  int Satir = 0;
  int Sutun = 0;
};

#endif

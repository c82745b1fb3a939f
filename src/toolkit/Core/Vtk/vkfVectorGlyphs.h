/**
 * @class   vkfVectorGlyphs
 * @brief   The letters of vtkVectorText, each held once for the whole
 *          program, and the text laid out from them exactly as
 *          vtkVectorText lays it out.
 *
 * vtkVectorText writes a text letter by letter in single precision: a
 * letter's points are its outline moved by the pen position, and the pen
 * then moves on by the letter's advance (a space by 0.4, a line feed to the
 * start of the next line, 1.4 lower). The outlines are read from
 * vtkVectorText itself, one letter at a time; a letter's advance is the one
 * value that reproduces where vtkVectorText puts every other letter after
 * it. A letter whose advance cannot be pinned down that way is never laid
 * out here (IsExact answers false), so callers let vtkVectorText write the
 * texts that hold it. Thread-safe: letters are read on first use.
 */
#ifndef vkfVectorGlyphs_h
#define vkfVectorGlyphs_h

#include <vtkType.h>

#include <memory>
#include <string>
#include <vector>

class vtkVectorText;

class vkfVectorGlyphs
{
public:
  struct Glyph
  {
    std::vector<float> X, Y;          ///< outline points at pen position 0
    std::vector<vtkIdType> Triangles; ///< three point indices per triangle
    float Advance = 0.0f;
    bool Exact = false; ///< the advance was pinned down
  };

  /// The program-wide table.
  static vkfVectorGlyphs& Shared();

  /// Whether every character of the text can be laid out here; when it
  /// can, also the number of points and of triangle corners it makes.
  bool Measure(const std::string& text, vtkIdType& points, vtkIdType& corners);
  bool IsExact(const std::string& text)
  {
    vtkIdType points, corners;
    return this->Measure(text, points, corners);
  }

  /// Writes the points (x, y, 0) and the triangles (as point indices
  /// counted from `firstPoint`) of the text, as vtkVectorText makes them,
  /// into arrays of the sizes Measure gives. Only for texts that Measure
  /// accepts.
  void Layout(const std::string& text, float* points, vtkIdType* corners, vtkIdType firstPoint);

  /// Appends what vtkVectorText itself makes of the text: points (x, y, 0)
  /// and triangles as point indices counted from `firstPoint`.
  static void Write(vtkVectorText* source, const std::string& text, std::vector<float>& points,
    std::vector<vtkIdType>& triangles, vtkIdType firstPoint);

  /// The letter of a printable character (33 to 126), read on first use.
  const Glyph& GetGlyph(char c);

  /// Calls visit(character, glyph, penX, penY) for every printable letter
  /// of the text, with the pen position Layout puts the letter's outline at.
  template <class Visit>
  void Walk(const std::string& text, Visit visit);

  static constexpr char FirstPrintable = 33;
  static constexpr char LastPrintable = 126;

private:
  vkfVectorGlyphs();
  ~vkfVectorGlyphs();
  struct Table;
  std::unique_ptr<Table> Letters;
};

template <class Visit>
void vkfVectorGlyphs::Walk(const std::string& text, Visit visit)
{
  float penX = 0.0f;
  float penY = 0.0f;
  for (char c : text)
  {
    if (c == ' ')
    {
      penX = static_cast<float>(penX + 0.4);
    }
    else if (c == '\n')
    {
      penY = static_cast<float>(penY - 1.4);
      penX = 0.0f;
    }
    else if (c >= FirstPrintable && c <= LastPrintable)
    {
      const Glyph& g = this->GetGlyph(c);
      visit(c, g, penX, penY);
      penX += g.Advance;
    }
  }
}

#endif

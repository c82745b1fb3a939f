/*
 * Keeps one outline per printable letter of vtkVectorText, read on first use, and lays texts out
 * from those outlines. GetGlyph reads a letter's outline and triangles and derives its advance by
 * comparing two-letter texts with single letters. Measure sizes a text and rejects it if any
 * letter's advance was not pinned down, and Layout then fills the caller's buffers as Walk moves
 * the pen. A mutex guards the table, so a letter is read once even when threads ask for it
 * together.
 */
#include "Core/Vtk/vkfVectorGlyphs.h"

#include <vtkCellArray.h>
#include <vtkCellArrayIterator.h>
#include <vtkNew.h>
#include <vtkPoints.h>
#include <vtkPolyData.h>
#include <vtkSmartPointer.h>
#include <vtkVectorText.h>

#include <array>
#include <cmath>
#include <mutex>

namespace
{
const char First = vkfVectorGlyphs::FirstPrintable;
const char Last = vkfVectorGlyphs::LastPrintable;

bool Printable(char c)
{
  // Space (32) lies below this range; Walk moves the pen for it without a glyph.
  return c >= First && c <= Last;
}

/// The x and y of the points vtkVectorText makes of a text, and its
/// triangles when asked for.
void WriteXY(vtkVectorText* source, const std::string& text, std::vector<float>& x, std::vector<float>& y,
  std::vector<vtkIdType>* triangles)
{
  std::vector<float> points;
  std::vector<vtkIdType> ids;
  vkfVectorGlyphs::Write(source, text, points, ids, 0);
  x.clear();
  y.clear();
  // Points come as x, y, z triples; only x and y are kept, so the outline is read from every third
  // value.
  for (size_t i = 0; i < points.size(); i += 3)
  {
    x.push_back(points[i]);
    y.push_back(points[i + 1]);
  }
  if (triangles)
  {
    triangles->swap(ids);
  }
}
}

void vkfVectorGlyphs::Write(vtkVectorText* source, const std::string& text, std::vector<float>& points,
  std::vector<vtkIdType>& triangles, vtkIdType firstPoint)
{
  source->SetText(text.c_str());
  source->Update();
  vtkPolyData* out = source->GetOutput();
  // An empty text may leave the output without points, hence the check in the loop condition.
  for (vtkIdType i = 0; out->GetPoints() && i < out->GetNumberOfPoints(); ++i)
  {
    double p[3];
    out->GetPoint(i, p);
    for (double v : p)
    {
      points.push_back(static_cast<float>(v));
    }
  }
  auto it = vtk::TakeSmartPointer(out->GetPolys()->NewIterator());
  for (it->GoToFirstCell(); !it->IsDoneWithTraversal(); it->GoToNextCell())
  {
    vtkIdType n;
    const vtkIdType* ids;
    it->GetCurrentCell(n, ids);
    for (vtkIdType k = 0; k < n; ++k)
    {
      // Indices shift by firstPoint so the triangles address points appended after earlier ones:
      // firstPoint 10 turns 0, 1, 2 into 10, 11, 12.
      triangles.push_back(ids[k] + firstPoint);
    }
  }
}

struct vkfVectorGlyphs::Table
{
  std::mutex Mutex;
  std::array<Glyph, Last - First + 1> Glyphs;
  std::array<bool, Last - First + 1> Read{};
};

vkfVectorGlyphs& vkfVectorGlyphs::Shared()
{
  static vkfVectorGlyphs table;
  return table;
}

vkfVectorGlyphs::vkfVectorGlyphs()
  : Letters(new Table)
{
}

vkfVectorGlyphs::~vkfVectorGlyphs() = default;

const vkfVectorGlyphs::Glyph& vkfVectorGlyphs::GetGlyph(char c)
{
  const int k = c - First;
  // The lock stays held through the whole read below, so a second thread asking for the same
  // letter waits and then finds it read instead of writing it again.
  std::lock_guard<std::mutex> lock(this->Letters->Mutex);
  Glyph& g = this->Letters->Glyphs[static_cast<size_t>(k)];
  if (this->Letters->Read[static_cast<size_t>(k)])
  {
    return g;
  }
  vtkNew<vtkVectorText> source;
  WriteXY(source, std::string(1, c), g.X, g.Y, &g.Triangles);
  // The advance: the one single-precision value a for which every letter
  // written after this one sits at its outline + a, point for point. Each
  // point narrows the candidates; more than one left means undecided.
  std::vector<float> candidates;
  bool seeded = false;
  std::vector<float> x, y, nx, ny;
  const size_t offset = g.X.size();
  for (char next = First; next <= Last; ++next)
  {
    WriteXY(source, std::string(1, next), nx, ny, nullptr);
    WriteXY(source, std::string(1, c) + next, x, y, nullptr);
    // If the pair does not hold the first letter's points followed by the next letter's, no shift
    // can align them and the advance stays undecided.
    if (x.size() != offset + nx.size())
    {
      candidates.clear();
      break;
    }
    for (size_t i = 0; i < nx.size(); ++i)
    {
      const float seen = x[offset + i];
      if (!seeded)
      {
        // The floats around seen - outline.
        float a = static_cast<float>(static_cast<double>(seen) - static_cast<double>(nx[i]));
        for (int step = 0; step < 8; ++step)
        {
          // Eight steps toward -1, then seventeen values stepping toward 2, give a run of
          // neighbouring floats around the difference, covering its rounding for advances between
          // -1 and 2.
          a = std::nextafter(a, -1.0f);
        }
        for (int step = 0; step < 17; ++step, a = std::nextafter(a, 2.0f))
        {
          candidates.push_back(a);
        }
        seeded = true;
      }
      std::vector<float> kept;
      for (float a : candidates)
      {
        // A candidate survives only if adding it in single precision puts this point exactly where
        // the pair has it.
        const float placed = nx[i] + a;
        if (placed == seen)
        {
          kept.push_back(a);
        }
      }
      candidates.swap(kept);
    }
    if (candidates.empty())
    {
      break;
    }
  }
  // Two or more survivors after every letter leave Exact false and the advance 0, so Measure
  // rejects any text holding this letter.
  g.Exact = candidates.size() == 1;
  g.Advance = g.Exact ? candidates.front() : 0.0f;
  this->Letters->Read[static_cast<size_t>(k)] = true;
  return g;
}

bool vkfVectorGlyphs::Measure(const std::string& text, vtkIdType& points, vtkIdType& corners)
{
  points = 0;
  corners = 0;
  for (char c : text)
  {
    if (Printable(c))
    {
      // Characters outside the printable range add nothing and do not make the text fail; an empty
      // text gives true with zero counts.
      const Glyph& g = this->GetGlyph(c);
      if (!g.Exact)
      {
        // Returning here leaves points and corners partly summed; callers go by the result.
        return false;
      }
      points += static_cast<vtkIdType>(g.X.size());
      corners += static_cast<vtkIdType>(g.Triangles.size());
    }
  }
  return true;
}

void vkfVectorGlyphs::Layout(const std::string& text, float* points, vtkIdType* corners, vtkIdType firstPoint)
{
  vtkIdType next = firstPoint;
  this->Walk(text, [&](char, const Glyph& g, float penX, float penY) {
    for (size_t i = 0; i < g.X.size(); ++i)
    {
      *points++ = g.X[i] + penX;
      *points++ = g.Y[i] + penY;
      *points++ = 0.0f;
    }
    for (vtkIdType id : g.Triangles)
    {
      *corners++ = id + next;
    }
    // next is the index of this glyph's first point: with firstPoint 100 and a first glyph of 12
    // points, the second glyph's triangles start at 112.
    next += static_cast<vtkIdType>(g.X.size());
  });
}

/**
 * @class   vki3DTextMapper
 * @brief   Draws many labels as instances of one mesh per letter.
 *
 * The letters are those of vki3DText with its upright transform, at the
 * same places: BuildInstances turns each label into one vertex per letter
 * (where the letter's outline starts, through the transform and moved by
 * the label's position, cm) and names the letter in the point array
 * "Harf", an index into the field array "Harfler" (the letters in order of
 * first use). The mapper draws every instance with its letter's mesh, so a
 * label costs a few bytes per letter instead of its letters' points and
 * triangles: the node and bar numbers of a large facade take megabytes, not
 * hundreds of them. The letters are made into meshes when an input first
 * names them. Only texts whose letters vkfVectorGlyphs lays out (IsExact)
 * are placed as vki3DText places them; numbers and their letters are.
 */
#ifndef vki3DTextMapper_h
#define vki3DTextMapper_h

#include "Core/Vtk/vki3DText.h"

#include <vtkOpenGLGlyph3DMapper.h>

#include <string>

class vtkPolyData;

class vki3DTextMapper : public vtkOpenGLGlyph3DMapper
{
public:
  static vki3DTextMapper* New();
  vtkTypeMacro(vki3DTextMapper, vtkOpenGLGlyph3DMapper);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// The instances of the labels' letters, with one reference for the caller.
  static vtkPolyData* BuildInstances(const QVector<vki3DText::Etiket>& labels);

  /// The mesh of one letter through the upright transform, its outline
  /// starting at the origin, with one reference for the caller.
  static vtkPolyData* BuildLetter(char letter);

  void Render(vtkRenderer* renderer, vtkActor* actor) override;
  double* GetBounds() override;
  using Superclass::GetBounds;

protected:
  vki3DTextMapper();
  ~vki3DTextMapper() override = default;

  /// Gives every letter the input names its mesh, when they changed.
  void MatchLetters();

  std::string Letters; // the letters whose meshes are the sources, in order

private:
  vki3DTextMapper(const vki3DTextMapper&) = delete;
  void operator=(const vki3DTextMapper&) = delete;
};

#endif

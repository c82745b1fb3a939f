/**
 * @class   vki3DText
 * @brief   Stroked 3D letters of a list of labels, each at its own position.
 *
 * Used for node and bar numbers and for the values along force diagrams.
 * Each label's letters go through the transform (by default five times as
 * large and stood up in the XZ plane, reading along +X) and are then moved
 * by the label's position (cm). The letters are vtkVectorText's, laid out
 * from the one outline per letter that the program keeps (vkfVectorGlyphs),
 * so thousands of labels cost no pipeline run each. Every execution starts
 * from an empty result, so running the source again never repeats letters.
 */
#ifndef vki3DText_h
#define vki3DText_h

#include <vtkPolyDataAlgorithm.h>

#include <QString>
#include <QVector>

class vtkTransform;
class vtkVectorText;

class vki3DText : public vtkPolyDataAlgorithm
{
public:
  /// One label: the position its letters are moved by, and its text.
  struct Etiket
  {
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    QString text;
  };

  static vki3DText* New();
  vtkTypeMacro(vki3DText, vtkPolyDataAlgorithm);

  /// Makes the transform the one every text starts with: letters five
  /// times as large, stood up in the XZ plane, reading along +X.
  static void SetUpright(vtkTransform* transform);
  void PrintSelf(ostream& os, vtkIndent indent) override;

  /// Appends a label; does not mark the source modified.
  void AddText(Etiket label);
  /// Replaces the labels and marks the source modified.
  void SetTexts(const QVector<Etiket>& labels);

  /// Makes the letters of every label into the result.
  virtual void BuildText();
  /// The text source that writes the texts whose letters cannot be laid
  /// out from the kept outlines; the source keeps ownership.
  virtual vtkVectorText* GetVectorText() { return this->TextSource; }
  /// The transform applied to each label's letters; turn it before updating.
  virtual vtkTransform* GetTransform() { return this->Transform; }

protected:
  vki3DText();
  ~vki3DText() override;
  int RequestData(vtkInformation*, vtkInformationVector**, vtkInformationVector*) override;

  QVector<Etiket> Labels;
  vtkPolyData* Accumulator;
  vtkVectorText* TextSource;
  vtkTransform* Transform;

private:
  vki3DText(const vki3DText&) = delete;
  void operator=(const vki3DText&) = delete;
};

#endif

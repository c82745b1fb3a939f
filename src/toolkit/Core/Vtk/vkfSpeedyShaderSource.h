/**
 * @class   vkfSpeedyShaderSource
 * @brief   GLSL 1.40 texts of the many-mesh mapper: the templates with their
 *          "//VTK::" tags and the texts that replace the tags.
 *
 * Faces are flat-shaded by a fixed headlight from the screen-space
 * derivatives of the view position, in the per-vertex colour.
 */
#ifndef vkfSpeedyShaderSource_h
#define vkfSpeedyShaderSource_h

class vkfSpeedyShaderSource
{
public:
  static const char* const VertexTemplate;
  static const char* const FragmentTemplate;
  static const char* const VertexColorDeclaration;
  static const char* const VertexColorImplementation;
  static const char* const FragmentColorDeclaration;
  static const char* const NormalDeclaration;
  static const char* const NormalImplementation;

  /// Which material colour the vertex colour stands for.
  enum ColorRole
  {
    AmbientRole = 0,
    DiffuseRole = 1,
    AmbientAndDiffuseRole = 2
  };
  /// The vertex colour is the ambient colour in mode ambient (1) or in mode
  /// default (0) when ambient > diffuse, the diffuse colour in mode
  /// diffuse (2) or otherwise in mode default, and both in mode 3.
  static ColorRole ColorRoleFor(int materialMode, double ambient, double diffuse);
  /// The fragment text that defines ambientColor, diffuseColor and opacity
  /// for a role.
  static const char* ColorImplementation(ColorRole role);
};

#endif

#include "Core/Vtk/vkfSpeedyShaderSource.h"

#include <vtkMapper.h>

// Model to view in double precision on the CPU (see vkfShaderCamera), view to
// clip here.
const char* const vkfSpeedyShaderSource::VertexTemplate = R"GLSL(#version 140
in vec4 vertexMC;
out vec4 vertexVC;
uniform mat4 MCVCMatrix;
uniform mat4 VCDCMatrix;
//VTK::Normal::Dec
//VTK::Color::Dec
void main()
{
  //VTK::Color::Impl
  //VTK::Normal::Impl
  vertexVC = MCVCMatrix * vertexMC;
  gl_Position = VCDCMatrix * vertexVC;
}
)GLSL";

// A fixed headlight: faces are lit by how directly they face the viewer.
// The only material colour is the vertex colour: the mapper sets the other
// material uniform to zero at every draw. There is no specular term: it
// would add nothing, and its pow(df, specularPower) is undefined for
// pow(0, 0) and the costliest step of the shader on a software renderer.
// The alpha is always 1.
const char* const vkfSpeedyShaderSource::FragmentTemplate = R"GLSL(#version 140
#ifdef GL_ES
#extension GL_OES_standard_derivatives : enable
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif
uniform vec3 ambientColorUniform;
uniform vec3 diffuseColorUniform;
in vec4 vertexVC;
out vec4 FragColor;
//VTK::Color::Dec
//VTK::Normal::Dec
void main()
{
  //VTK::Color::Impl
  //VTK::Normal::Impl
  float df = max(0.0, dot(normalVC, vec3(0.0, 0.0, 1.0)));
  vec3 diffuse = df * diffuseColor;
  FragColor = vec4(ambientColor + diffuse, 1.0);
}
)GLSL";

const char* const vkfSpeedyShaderSource::VertexColorDeclaration =
  "in vec4 scalarColor;\nout vec4 vertexColor;";
const char* const vkfSpeedyShaderSource::VertexColorImplementation = "vertexColor =  scalarColor;";
const char* const vkfSpeedyShaderSource::FragmentColorDeclaration = "in vec4 vertexColor;";

const char* const vkfSpeedyShaderSource::NormalDeclaration =
  "#ifdef GL_ES\n#extension GL_OES_standard_derivatives : enable\n#endif\n";

// Only the x derivative's x and z and the y derivative's y and z take part,
// then the normal is turned towards the viewer.
const char* const vkfSpeedyShaderSource::NormalImplementation =
  "vec3 fdx = normalize(vec3(dFdx(vertexVC.x),0.0,dFdx(vertexVC.z)));\n"
  "vec3 fdy = normalize(vec3(0.0,dFdy(vertexVC.y),dFdy(vertexVC.z)));\n"
  "vec3 normalVC = normalize(cross(fdx,fdy));\n"
  "if (normalVC.z<0.0) { normalVC = -1.0*normalVC; }";

vkfSpeedyShaderSource::ColorRole vkfSpeedyShaderSource::ColorRoleFor(
  int materialMode, double ambient, double diffuse)
{
  if (materialMode == VTK_MATERIALMODE_AMBIENT ||
    (materialMode == VTK_MATERIALMODE_DEFAULT && ambient > diffuse))
  {
    return AmbientRole;
  }
  if (materialMode == VTK_MATERIALMODE_DIFFUSE || materialMode == VTK_MATERIALMODE_DEFAULT)
  {
    return DiffuseRole;
  }
  return AmbientAndDiffuseRole;
}

const char* vkfSpeedyShaderSource::ColorImplementation(ColorRole role)
{
  switch (role)
  {
    case AmbientRole:
      return "vec3 ambientColor = vertexColor.rgb;\nvec3 diffuseColor = diffuseColorUniform.rgb;\n"
             "float opacity = vertexColor.a;";
    case DiffuseRole:
      return "vec3 diffuseColor = vertexColor.rgb;\nvec3 ambientColor = ambientColorUniform;\n"
             "float opacity = vertexColor.a;";
    case AmbientAndDiffuseRole:
      break;
  }
  return "vec3 diffuseColor = vertexColor.rgb;\nvec3 ambientColor = vertexColor.rgb;\n"
         "float opacity = vertexColor.a;";
}

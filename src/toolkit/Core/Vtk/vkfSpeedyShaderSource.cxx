#include "Core/Vtk/vkfSpeedyShaderSource.h"

#include <vtkMapper.h>

const char* const vkfSpeedyShaderSource::VertexTemplate = R"GLSL(#version 140
in vec4 vertexMC;
out vec4 vertexVC;
out vec4 vertexWC;
uniform mat3 normalMatrix;
uniform mat4 MCVCMatrix;
uniform mat4 MCWCMatrix;
uniform mat4 VCDCMatrix;
//VTK::Normal::Dec
//VTK::Color::Dec
void main()
{
  //VTK::Color::Impl
  //VTK::Normal::Impl
  vertexWC = MCWCMatrix * vertexMC;
  vertexVC = MCVCMatrix * vertexMC;
  gl_Position = VCDCMatrix * vertexVC;
}
)GLSL";

// A fixed headlight: faces are lit by how directly they face the viewer.
// The specular term is guarded because pow(0, 0) is undefined in GLSL.
const char* const vkfSpeedyShaderSource::FragmentTemplate = R"GLSL(#version 140
#ifdef GL_ES
#extension GL_OES_standard_derivatives : enable
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
#endif
uniform float opacityUniform;
uniform vec3 ambientColorUniform;
uniform vec3 diffuseColorUniform;
uniform vec3 specularColor;
uniform float specularPower;
in vec4 vertexVC;
out vec4 FragColor;
//VTK::Color::Dec
//VTK::Normal::Dec
void main()
{
  //VTK::Color::Impl
  //VTK::Normal::Impl
  float df = max(0.0, dot(normalVC, vec3(0.0, 0.0, 1.0)));
  float sf = df > 0.0 ? pow(df, specularPower) : 0.0;
  vec3 diffuse = df * diffuseColor;
  vec3 specular = sf * specularColor;
  FragColor = vec4(ambientColor + diffuse + specular, 1);
  if (FragColor.a <= 0.0) { discard; }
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

const char* vkfSpeedyShaderSource::ColorImplementation(int materialMode, double ambient, double diffuse)
{
  if (materialMode == VTK_MATERIALMODE_AMBIENT ||
    (materialMode == VTK_MATERIALMODE_DEFAULT && ambient > diffuse))
  {
    return "vec3 ambientColor = vertexColor.rgb;\nvec3 diffuseColor = diffuseColorUniform.rgb;\n"
           "float opacity = vertexColor.a;";
  }
  if (materialMode == VTK_MATERIALMODE_DIFFUSE || materialMode == VTK_MATERIALMODE_DEFAULT)
  {
    return "vec3 diffuseColor = vertexColor.rgb;\nvec3 ambientColor = ambientColorUniform;\n"
           "float opacity = vertexColor.a;";
  }
  return "vec3 diffuseColor = vertexColor.rgb;\nvec3 ambientColor = vertexColor.rgb;\n"
         "float opacity = vertexColor.a;";
}

/*
 * Provides New() for the caption widget subclass through VTK's standard factory macro.
 */
#include "Core/Interaction/vkfCaptionWidget.h"

#include <vtkObjectFactory.h>

vtkStandardNewMacro(vkfCaptionWidget);

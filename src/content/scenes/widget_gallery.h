#pragma once

namespace Content {

/// Defines "WidgetGallery": the theme's pieces, and the widgets and panels that ordinary play does not reach.
void DefineWidgetGallery();

}  // namespace Content

#pragma once

namespace Content {

/// The scenes in which a developer tries the spare parts and looks at the art, and the templates that they need.
void DefineWorkshops();

/// The cheat panel, and in a development build the meters and test buttons. After the HUD's frame and the city.
void AddDeveloperTools();

}  // namespace Content

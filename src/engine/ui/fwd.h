/*
 * Declares the UI's types by name, so that headers needing only pointers or references to them can
 * do without the full definitions.
 */
#pragma once

namespace Engine {

class UiRect;
class UiCanvas;
class UiScaler;
class UiHitTester;
class UiGroup;
class UiClip;
class UiGraphic;
class UiImage;
class UiRawImage;
class UiText;
class UiModel;
class UiControl;
class UiButton;
class UiToggle;
class UiSlider;
class UiScrollView;
class UiSnapList;
class UiStack;
class UiGrid;
class UiLayoutItem;
class UiAspectFitter;
class UiKeyBinding;
class TextLabel;
struct PointerEvent;
struct GuiSkin;

}  // namespace Engine

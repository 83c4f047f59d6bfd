#pragma once

// Forward declarations of the classes in UI/Component.

namespace zebUI {
class cComponent;
class cContainer;
class cContainerListener;
class cKeyEventType;
class cKeyEvent;
class cKeyEventListener;
class cKeyEventProducer;
class cMacComponentView;
class cMouseEventType;
class cMouseButtonType;
class cMouseEvent;
class cMouseEventListener;
class cMouseMotionEventListener;
class cMouseEventProducer;
class cMouseMotionEventProducer;
class cCustomMouseCursor;
class cNativeComponent;
class cNativeContainer;
class cNativePanel;
class cPanel;
} // namespace zebUI

/*
 * Lets headers name the component, event, cursor and native view classes through pointers and
 * references without including their definitions. Code that creates one, calls its methods or
 * derives from it still needs the header that defines the class.
 */
#pragma once

// Forward declarations of the classes in UI/Component.

namespace zebUI {
class cComponent;
class cComponentRepaintListener;
class cContainer;
class cContainerListener;
class cDragDropOptions;
class cGestureEventType;
class cGestureScrollDirection;
class cGestureEvent;
class cGestureEventListener;
class cGestureEventProducer;
class cKeyEventType;
class cKeyEvent;
class cKeyEventListener;
class cKeyEventProducer;
class cMacComponentView;
class cMouseDragController;
class cMouseEventType;
class cMouseButtonType;
class cMouseEvent;
class cMouseEventListener;
class cMouseMotionEventListener;
class cMouseEventProducer;
class cMouseMotionEventProducer;
class cBackgroundPanelListener;
class cNativeBackgroundPanel;
class cMacBackgroundView;
class cMacFlippedView;
class cCustomMouseCursor;
class cNativeComponent;
class cNativeContainer;
class cNativePanel;
class cPanel;
} // namespace zebUI

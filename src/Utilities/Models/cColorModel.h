#pragma once

#include "Core/Events/cEvent.h"
#include "Core/Events/cEventListener.h"
#include "Core/Events/cEventProducer.h"
#include "Core/Events/tLazyListenerList.h"
#include "Core/Objects/cClass.h"
#include "Math/Tuples/cColor.h"

namespace zebUtilities {

class cColorModel;

// Tells that the colours of a colour model may have changed; it says nothing about which.
class cColorEvent : public zebCore::cEvent
{
public:
    ZEB_DECLARE_CLASS(cColorEvent)

    explicit cColorEvent(cColorModel* source);
};

class cColorEventListener : public virtual zebCore::cEventListener
{
public:
    ZEB_DECLARE_CLASS(cColorEventListener)

    virtual void colorChanged(cColorEvent* event) = 0;
};

// The source of one colour per row object of a list or tree pane. Concrete models fire a
// colour change whenever any colour they would answer may have changed; listeners then
// redisplay everything they show. The user interface knows the three classes by its own
// names (zebUI::cColorModel, ...); they live here so that the models of the structures,
// below the user interface, can answer colours.
class cColorModel : public virtual zebCore::cEventProducer
{
public:
    ZEB_DECLARE_CLASS(cColorModel)

    cColorModel();
    cColorModel(const cColorModel&) = delete;
    cColorModel& operator=(const cColorModel&) = delete;
    ~cColorModel() override;

    // The colour of a row object (which may be null); components between 0 and 1.
    virtual zebMath::cColor4<float> getColor(const zebCore::cObject* object) = 0;

    // Null is ignored; a listener is held once.
    void addColorEventListener(cColorEventListener* listener);
    void removeColorEventListener(cColorEventListener* listener);
    bool hasColorEventListeners() const;

    // One event to every listener, first added first; none is made without listeners.
    void fireColorsChanged();

private:
    zebCore::tLazyListenerList<cColorEventListener*> mColorListeners;
};

} // namespace zebUtilities

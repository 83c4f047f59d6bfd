/*
 * Carries a question from any thread to the main thread and its answer back. ask registers this
 * object with the application, sends an event holding a copy of the options, and unregisters once
 * the send returns. In between, threadBoundaryCallOccurred runs on the main thread, puts the copy
 * to the wrapped question and stores the result in mAnswer, which ask then returns.
 */
#include "UI/Dialogs/cThreadedQuestion.h"

#include "UI/Application/cApplication.h"

namespace zebUI {

cThreadedQuestion::cThreadedQuestionThreadBoundaryCallEvent::cThreadedQuestionThreadBoundaryCallEvent(
    zebCore::cEventProducer* source, const cQuestionOptions& options)
    : cThreadBoundaryCallEvent(source)
    , mOptions(new cQuestionOptions(options))
{
}

zebCore::cThreadBoundaryCallEvent* cThreadedQuestion::cThreadedQuestionThreadBoundaryCallEvent::clone() const
{
    // The constructor copies the options again, so the clone has an options object of its own.
    return new cThreadedQuestionThreadBoundaryCallEvent(getSource(), *mOptions);
}

cThreadedQuestion::cThreadedQuestion() = default;

cThreadedQuestion::cThreadedQuestion(cQuestion* question)
    : mQuestion(question)
{
}

cThreadedQuestion::~cThreadedQuestion() = default;

bool cThreadedQuestion::setQuestion(cQuestion* question)
{
    mQuestion = question;
    return true;
}

const cUserOptionType* cThreadedQuestion::ask(cQuestionOptions* options)
{
    const zebTypes::tPointer<cApplication> application(cApplication::getInstance());
    // Without an application or options nothing is asked: the caller gets the previous answer,
    // null before the first.
    if (!application || options == nullptr)
        return mAnswer;
    application->addThreadBoundaryCallListener(this);
    const zebTypes::tPointer<cThreadedQuestionThreadBoundaryCallEvent> event(
        new cThreadedQuestionThreadBoundaryCallEvent(this, *options));
    application->sendThreadBoundaryCallEvent(event.get(), true);
    application->removeThreadBoundaryCallListener(this);
    return mAnswer;
}

void cThreadedQuestion::threadBoundaryCallOccurred(zebCore::cThreadBoundaryCallEvent* event)
{
    auto* asked = dynamic_cast<cThreadedQuestionThreadBoundaryCallEvent*>(event);
    // The event must come from this very object; another producer's question is not put to
    // mQuestion.
    if (asked == nullptr || asked->getSource() != static_cast<zebCore::cEventProducer*>(this))
        return;
    if (mQuestion)
        mAnswer = mQuestion->ask(asked->getOptions());
}

} // namespace zebUI

ZEB_DEFINE_CLASS(zebUI::cThreadedQuestion, ZEB_FACTORY(zebUI::cThreadedQuestion), zebUI::cQuestion,
                 zebCore::cEventProducer, zebCore::cThreadBoundaryCallListener)
ZEB_DEFINE_CLASS(zebUI::cThreadedQuestion::cThreadedQuestionThreadBoundaryCallEvent, ZEB_NO_FACTORY,
                 zebCore::cThreadBoundaryCallEvent)

/*
 * Runs the hint as a small state machine. Each step goes through EnterStep, which sets the step,
 * the node to follow and what is visible, and the frame callback then follows that node until the
 * step's time is up. SetTargets has to come before the race starts, since a step takes its target
 * when it is entered.
 */
#include "course/InGameTutorialDontDropEgg.h"

#include "engine/content/Settings.h"
#include "engine/widgets/Canvas.h"

namespace Tervallo::Game::Level {

void InGameTutorialDontDropEgg::Declare(Settings& settings) {
    settings.Required("canvasGameObject", m_canvasGameObject);
    settings.Required("canvas", m_canvas);
    settings.Required("message1", m_message1);
    settings.Required("message2", m_message2);
    settings.Optional("timeForStep2", m_timeForStep2);
    settings.Optional("timeForStep3", m_timeForStep3);
}

void InGameTutorialDontDropEgg::SetTargets(Handle<Node> in_targetCar, Handle<Node> in_targetParcel) {
    m_targetCar = in_targetCar;
    m_targetParcel = in_targetParcel;
}

void InGameTutorialDontDropEgg::DoStep0() {
    EnterStep(Step::Hidden, nullptr);
}

void InGameTutorialDontDropEgg::DoStep1() {
    EnterStep(Step::FirstMessage, m_targetCar);
}

void InGameTutorialDontDropEgg::DoStep2() {
    EnterStep(Step::SecondMessage, m_targetParcel);
}

// The clock restarts here, so each step's time counts from its own entry. Hiding also disables the
// component itself, and entering a message step enables it again.
void InGameTutorialDontDropEgg::EnterStep(Step in_step, Handle<Node> in_followTarget) {
    m_step = in_step;
    m_followTarget = in_followTarget;
    m_time = 0;

    const bool isShown = in_step != Step::Hidden;
    m_canvasGameObject->SetActive(isShown);
    m_canvas->SetEnabled(isShown);
    m_message1->SetActive(in_step == Step::FirstMessage);
    m_message2->SetActive(in_step == Step::SecondMessage);
    SetEnabled(isShown);
}

void InGameTutorialDontDropEgg::OnAfterFrame(float in_deltaTime) {
    if (m_followTarget) {
        GetNode().SetPosition(m_followTarget->Position());
    }
    m_time += in_deltaTime;
    // With the default times of 2 and 2, the first message gives way after about 2 seconds and the
    // second is hidden about 2 seconds later, not at once.
    if (m_step == Step::SecondMessage && m_time > m_timeForStep3) {
        DoStep0();
    } else if (m_step == Step::FirstMessage && m_time > m_timeForStep2) {
        DoStep2();
    }
}

} // namespace Tervallo::Game::Level

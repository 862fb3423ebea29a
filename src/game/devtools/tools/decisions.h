#pragma once

#include "game/devtools/fwd.h"

namespace Veltrane::Test {

/// A shared yes-or-no question about an actor.
class Decision : public Asset {
public:
    virtual bool Decide(const Ref<Quenfel::Framework::IActor>& context) = 0;
};

enum class EDecisionOperator : int { None, And, Or };

class DecisionOperator {
public:
    DecisionOperator(Ref<Test::Decision> decision, Test::EDecisionOperator joining, bool inverted)
        : _decision(std::move(decision)), _operator(joining), _not(inverted) {}

    const Ref<Test::Decision>& Decision() const { return _decision; }
    Test::EDecisionOperator EDecisionOperator() const { return _operator; }
    bool IsNot() const { return _not; }

private:
    Ref<Test::Decision> _decision;
    Test::EDecisionOperator _operator;
    bool _not;
};

/// Joins decisions strictly from left to right, starting from false. Every one is asked, and `None` discards what came
/// before it.
class DecisionGroup : public Decision {
public:
    std::vector<DecisionOperator> _decisionOperators;

    bool Decide(const Ref<Quenfel::Framework::IActor>& context) override {
        bool result = false;
        for (const DecisionOperator& step : _decisionOperators) {
            const bool answer = step.Decision()->Decide(context) != step.IsNot();
            switch (step.EDecisionOperator()) {
                case EDecisionOperator::None: result = answer; break;
                case EDecisionOperator::And: result = result && answer; break;
                case EDecisionOperator::Or: result = result || answer; break;
            }
        }
        return result;
    }
};

}  // namespace Veltrane::Test

#pragma once

// How a long job over the students or pages of a class tells whoever watches it how far
// it has got, and hears that the teacher stopped it. A job calls Begin with the number of
// steps to come, then Step before each one, and ends without a result as soon as Step
// answers false.
class JobProgress
{
public:
    virtual ~JobProgress() = default;

    virtual void Begin(int steps) = 0;
    // False once the job has been stopped.
    virtual bool Step() = 0;
    virtual bool Stopped() const = 0;
};

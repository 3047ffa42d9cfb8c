#pragma once

#include "level/staff/Staff.h"

namespace velmora {

/// The staff member behind the desks. Only one tap on a reception desk may wait in her queue at a time.
class Receptionist : public Staff {
public:
    static Ref<Receptionist> Instance();

    void Initialized() override;
    void Reset() override;
    void TouchCoordinate(Coordinate* coor) override;
    void CoordinateCallback(Coordinate* coordinate) override;
    void SetIdle() override;
    void WorkComplete(bool isCleaning) override;

    /// Neither calls `onComplete`.
    void SetAnimCheckIn(const Action& onComplete = {});
    void SetAnimCheckOut(const Action& onComplete = {});
    void SetAnimName(std::string_view name, Action onComplete = {});
    void Test();

protected:
    void OnCreate() override;

private:
    void PlayDeskAnimation(std::string_view name);
    void ForgetDesks();

    std::string checkInAnim, checkOutAnim, greetingAnim;
    bool isPlayAnimChecking = false;

    BOOST_DESCRIBE_CLASS(Receptionist, (Staff), (), (), (checkInAnim, checkOutAnim, greetingAnim))
};

}  // namespace velmora

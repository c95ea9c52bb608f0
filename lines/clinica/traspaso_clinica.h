// What the clinic forms hand to one another.
#pragma once

namespace morvel {

struct TraspasoClinica {
    int cirugia_id = 0;  // the surgery the planner hands to the surgery form (0: none)
};

inline TraspasoClinica& traspaso_clinica()
{
    static TraspasoClinica t;
    return t;
}

}  // namespace morvel

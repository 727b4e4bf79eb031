#pragma once

namespace kunai {

// What a tap on a drop box lying on the field calls: the box's own component starts its opening.
class DropBoxTarget {
  public:
    virtual ~DropBoxTarget() = default;
    virtual void Open() = 0;
};

}  // namespace kunai

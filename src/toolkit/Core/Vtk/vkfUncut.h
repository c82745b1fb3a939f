/**
 * @class   vkfUncut
 * @brief   The places of cuts a build left uncut, by the kind of cut and
 *          by why.
 *
 * A place is what one cut of its kind takes out: a notch or one of its
 * mirror images, one hole (coinciding holes count once), one slot of a
 * slotted tube end. A cut is left for one of three reasons, which whoever
 * tells the user names apart, as only the first depends on the machine:
 * - LeftOff: the batch's measured account (vkfBuildAccount) was spent
 *   before the cut was made; a faster machine may make it.
 * - OverBound: the cut would take its element past what the element may
 *   do, the same on every machine: twice its counted work, one element's
 *   limit on that work, or the triangles its drawing was counted for.
 * - Failed: its cutter was not a closed solid, its coordinates passed the
 *   bounds, its hole had a side count the cut-out does not make, or the
 *   Boolean operation could not be computed.
 * Whatever the reason, the element keeps its record and is drawn without
 * the cut.
 */
#ifndef vkfUncut_h
#define vkfUncut_h

struct vkfUncut
{
  enum Kind
  {
    Notch,
    Hole,
    Slot,
    Kinds
  };
  enum Why
  {
    LeftOff,
    OverBound,
    Failed,
    Whys
  };

  int Places[Whys][Kinds] = {};

  /// `places` places of one kind, for one reason.
  static vkfUncut Of(Why why, Kind kind, int places)
  {
    vkfUncut u;
    u.Places[why][kind] = places;
    return u;
  }
  /// The places of every kind left uncut for `why`.
  int Count(Why why) const
  {
    int n = 0;
    for (int places : this->Places[why])
    {
      n += places;
    }
    return n;
  }
  /// The places of `kind` left uncut, for every reason.
  int CountKind(Kind kind) const
  {
    int n = 0;
    for (const auto& places : this->Places)
    {
      n += places[kind];
    }
    return n;
  }
  /// All places, of every kind and for every reason.
  int Total() const
  {
    int n = 0;
    for (int w = 0; w < Whys; ++w)
    {
      n += this->Count(static_cast<Why>(w));
    }
    return n;
  }
  bool operator==(const vkfUncut& o) const
  {
    for (int w = 0; w < Whys; ++w)
    {
      for (int k = 0; k < Kinds; ++k)
      {
        if (this->Places[w][k] != o.Places[w][k])
        {
          return false;
        }
      }
    }
    return true;
  }
  vkfUncut& operator+=(const vkfUncut& o)
  {
    for (int w = 0; w < Whys; ++w)
    {
      for (int k = 0; k < Kinds; ++k)
      {
        this->Places[w][k] += o.Places[w][k];
      }
    }
    return *this;
  }
};

#endif

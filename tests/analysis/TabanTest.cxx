/*
 * Tests the base class's reference count, which starts at 1 and deletes the object on the last
 * UnRegister, the Print header naming the concrete class, and the order of vkiSerbestlik's printed
 * values.
 */
#include "vkiSerbestlik.h"

#include <gtest/gtest.h>

namespace
{
// Counts destructions so the reference-count rule can be checked.
struct Probe : vkiTaban
{
  static int Destroyed;
  ~Probe() override { ++Destroyed; }
};
int Probe::Destroyed = 0;
}

TEST(Taban, LastUnRegisterDeletes)
{
  Probe::Destroyed = 0;
  auto* p = new Probe;
  EXPECT_EQ(p->GetReferenceCount(), 1);
  p->Register();
  p->UnRegister();
  EXPECT_EQ(Probe::Destroyed, 0);
  // Count goes 1, 2, 1, then 0 here, which destroys the object.
  p->UnRegister();
  EXPECT_EQ(Probe::Destroyed, 1);
  vkiTaban::Delete(nullptr); // harmless
}

TEST(Taban, PrintHeaderNamesTheClass)
{
  vkiSerbestlik* s = vkiSerbestlik::New();
  const QString text = s->Print(true);
  EXPECT_TRUE(text.startsWith("Type: vkiSerbestlik\nAdres: ")) << text.toStdString();
  s->Delete();
}

TEST(Serbestlik, PrintsRotationsBeforeTranslations)
{
  vkiSerbestlik* s = vkiSerbestlik::New();
  s->Set(1, 1, 1, 0, 0, 0);
  // Set takes the translations first and the rotations after, yet Print lists the rotations first.
  EXPECT_EQ(s->Print(false).toStdString(), "R1:0, R2:0, R3:0 \nU1:1, U2:1 U3:1\n");
  EXPECT_EQ(s->GetU2(), 1.0);
  EXPECT_EQ(s->GetR3(), 0.0);
  s->Delete();
}

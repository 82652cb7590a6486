/*
 * Runs listSerialPorts on a made-up device directory and sysfs directory, so the result does not
 * hang on the machine's own ports. The fixture creates plain files, links and sysfs entries under
 * one temporary root, and the tests compare the complete list, which also proves what is left out.
 * Some links lead to real devices and to a live pseudo-terminal, since a plain file cannot pass
 * for a terminal.
 */
#include "platform/serial/port_list.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/platform/serial/pty.h"

namespace z9k {

// GoogleTest finds this through the namespace of PortEntry, so it has to stay outside the
// anonymous one.
void PrintTo(const PortEntry& e, std::ostream* os) {
  *os << e.name << " @ " << e.path;
}

namespace {

namespace fs = std::filesystem;

// A device directory and a sysfs tty directory of the test's own making.
struct PortListTest : ::testing::Test {
  PortListTest() {
    // mkdtemp writes the final name over the X's, so it needs a string it can change.
    std::string templ = (fs::temp_directory_path() / "z9k-ports-XXXXXX").string();
    root = ::mkdtemp(templ.data());
    fs::create_directory(dev());
    fs::create_directory(sys());
  }
  // remove_all deletes links without following them, so the real devices they point to are
  // untouched.
  ~PortListTest() override { fs::remove_all(root); }

  fs::path dev() const { return root / "dev"; }
  fs::path sys() const { return root / "sys"; }
  PortScanDirs dirs() const { return {dev().string(), sys().string()}; }

  void node(const std::string& name) { std::ofstream(dev() / name) << ""; }
  void link(const std::string& name, const fs::path& target) {
    fs::create_symlink(target, dev() / name);
  }
  void uart(const std::string& name, const std::string& type, bool device) {
    fs::create_directories(sys() / name);
    std::ofstream(sys() / name / "type") << type << "\n";
    // The target does not exist under root; the link's presence alone stands for a device.
    if (device) fs::create_directory_symlink("../../devices/platform", sys() / name / "device");
  }
  PortEntry entry(const std::string& name) const { return {name, (dev() / name).string()}; }

  fs::path root;
};

TEST_F(PortListTest, ListsSerialDevicesAndLinksToTerminalsSortedIgnoringCase) {
  test::Pty pty;
  const std::string ptyFd = std::to_string(pty.slave());

  // ttyUSB lacks a number and ttyS3 gets no sysfs entry below, so both stay out of the list, as do
  // ttySAC0, tty5 and null.
  for (const char* name : {"ttyUSB0", "ttyACM1", "ttyAMA0", "rfcomm0", "ttyS0", "ttyS1", "ttyS2",
                           "ttyS3", "ttyUSB", "ttySAC0", "tty5", "null"}) {
    node(name);
  }
  // The name fits, but a directory is no port.
  fs::create_directory(dev() / "ttyUSB7");
  uart("ttyS0", "0", true);              // the kernel's placeholder
  uart("ttyS1", "4", true);              // a real UART
  uart("ttyS2", "4", false);             // no device behind it
  fs::create_directory(sys() / "zero");  // makes /dev/zero pass for a terminal

  link("Sim", pty.slavePath());
  // Reaches the terminal by way of Sim, so a chain of links has to be followed to its end.
  link("alias", "Sim");
  link("term", "/dev/zero");
  link("viaProc", "/proc/self/fd/" + ptyFd);  // leads to the same pty, through /proc
  link("viaFdDir", "/dev/fd/" + ptyFd);
  link("nul", "/dev/null");  // a character device but no terminal
  link("ctty", "/dev/tty");
  link("mux", "/dev/ptmx");
  link("cons", "/dev/console");
  link("vt", "/dev/tty1");
  link("plain", "ttyUSB0");  // a regular file here
  link("gone", "missing");

  auto ports = listSerialPorts(dirs());
  ASSERT_TRUE(ports.has_value());
  // Sim stands between rfcomm0 and term because case is ignored; by byte value it would come
  // first. Links appear under their own name and path, not their target's.
  EXPECT_EQ(*ports, (std::vector<PortEntry>{entry("alias"), entry("rfcomm0"), entry("Sim"),
                                            entry("term"), entry("ttyACM1"), entry("ttyAMA0"),
                                            entry("ttyS1"), entry("ttyUSB0")}));
}

TEST_F(PortListTest, UnreadableDirectoryGivesNoList) {
  node("ttyUSB0");
  // Each pair spoils one directory and keeps the other, so either one missing is enough for no
  // list at all, which differs from an empty list.
  for (const PortScanDirs& d : {PortScanDirs{(root / "nodev").string(), sys().string()},
                                PortScanDirs{dev().string(), (root / "nosys").string()}}) {
    SCOPED_TRACE(d.dev + " " + d.sys);
    EXPECT_EQ(listSerialPorts(d), std::nullopt);
  }
  // With both directories present the same node is found, and ttyUSB0 needs no sysfs entry for
  // that.
  EXPECT_EQ(listSerialPorts(dirs()), std::vector<PortEntry>{entry("ttyUSB0")});
}

}  // namespace
}  // namespace z9k

"""What scripts/coverage and scripts/mutants share about the test binary."""

import os
import subprocess


def listed_tests(binary, environment=None):
    """The binary's tests, named as ctest names them, without the disabled ones."""
    output = subprocess.run([binary, "--gtest_list_tests"], capture_output=True, text=True, check=True,
                            env=environment or os.environ).stdout
    names, suite = [], ""
    for line in output.splitlines():
        name = line.split("#")[0].strip()
        if not line.startswith(" "):
            suite = name
        elif "DISABLED_" not in suite + name:
            names.append(suite + name)
    return names

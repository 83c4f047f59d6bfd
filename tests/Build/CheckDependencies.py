#!/usr/bin/env python3
# Every file the build tree's dependency log names exists. Ninja reads the compiler's dependency
# files and cuts a path at a character it does not read there (Ninja 1.11: an apostrophe, an
# ampersand); a cut path never exists, so everything that depends on it is built again on every
# build.
#     CheckDependencies.py <ninja> <build tree>
import os, subprocess, sys

ninja, tree = sys.argv[1:3]
run = subprocess.run([ninja, '-C', tree, '-t', 'deps'], capture_output=True, text=True)
if run.returncode != 0:
    sys.exit(f'{ninja} -t deps failed: {run.stderr.strip()}')
checked = set()
missing = {}
valid = False
for line in run.stdout.splitlines():
    if line.startswith('    '):
        path = line[4:]
        if valid and path not in checked:
            checked.add(path)
            if not os.path.exists(os.path.join(tree, path)):
                missing[path] = output
    elif ': #deps ' in line:
        # "<output>: #deps <n>, deps mtime <time> (VALID)", STALE for an output older than its log
        output, _, rest = line.rpartition(': #deps ')
        valid = rest.endswith('(VALID)')
if not checked:
    sys.exit(f'no dependencies recorded in {tree}: build it first')
if missing:
    listed = '\n'.join(f'  "{path}" (of {output})' for path, output in sorted(missing.items())[:10])
    sys.exit(f'{len(missing)} of the {len(checked)} files the dependency log names do not exist:\n{listed}\n'
             'Ninja cut their paths at a character it does not read in a dependency file, and builds what '
             'depends on them again every time. cmake/DependencyPaths.cmake gives the compilers the '
             'build tree and the checkout by paths without such characters: a path given otherwise escapes it.')
print(f'the {len(checked)} files the dependency log names exist')

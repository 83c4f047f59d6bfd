#!/usr/bin/env python3
# A tree configured without ccache in a folder whose path Ninja cannot read in a dependency file
# (an apostrophe, an ampersand) builds again with nothing to do, its dependency log naming files
# that exist, the checkout's headers among them: a tree named so inside this one, a checkout
# reached by such a path with its tree elsewhere, and both in such a folder. Each builds the
# precompiled header of the standard headers: a header of the build tree (CMake's) and of the
# checkout, and a source of the checkout.
#     CheckIncremental.py <cmake> <ninja> <checkout> <work folder>
import os, re, shutil, subprocess, sys, tempfile

cmake, ninja, checkout, work = sys.argv[1:5]
here = os.path.dirname(os.path.abspath(__file__))
FOLDER = "Copy (2) of O'Neill & Co"
TARGET = 'zebStandardPrecompiled'
HEADER = os.path.join(checkout, 'cmake', 'Precompiled', 'Standard.h')
# No launcher: the compiler writes the dependency files itself, as with CCACHE_DISABLE=1.
environment = {k: v for k, v in os.environ.items() if not k.endswith('_COMPILER_LAUNCHER')}
environment['CCACHE_DISABLE'] = '1'


def run(command, what):
    done = subprocess.run(command, capture_output=True, text=True, env=environment)
    if done.returncode != 0:
        sys.exit(f'{what} failed ({done.returncode}):\n{done.stdout[-3000:]}{done.stderr[-3000:]}')
    return done.stdout


def check(name, source, tree):
    shutil.rmtree(tree, ignore_errors=True)
    run([cmake, '-S', source, '-B', tree, '-G', 'Ninja', f'-DCMAKE_MAKE_PROGRAM={ninja}',
         '-DZEB_BUILD_TESTS=OFF', '-DZEB_BUILD_BENCHMARKS=OFF', '-DZEB_OPTIMIZE=0', '-DZEB_DEBUG_INFO=0'],
        f'{name}: configuring {tree} from {source}')
    run([ninja, '-C', tree, '-j', '2', TARGET], f'{name}: the first build')
    again = run([ninja, '-C', tree, '-d', 'explain', TARGET], f'{name}: the second build')
    steps = [line for line in again.splitlines() if re.match(r'\[\d+/\d+\] (Building|Linking)', line)]
    if steps or 'no work to do' not in again:
        sys.exit(f'{name}: the second build of {tree} did work again:\n{again[-3000:]}')
    run([sys.executable, os.path.join(here, 'CheckDependencies.py'), ninja, tree], f'{name}: the dependency log')
    deps = run([ninja, '-C', tree, '-t', 'deps'], f'{name}: listing the dependency log')
    named = [line[4:] for line in deps.splitlines() if line.startswith('    ')]
    if not any(os.path.exists(os.path.join(tree, path)) and os.path.samefile(os.path.join(tree, path), HEADER)
               for path in named):
        sys.exit(f'{name}: the dependency log of {tree} does not name {HEADER}: touching it would rebuild nothing')
    shutil.rmtree(tree)
    print(f'{name}: builds again with nothing to do')


outside = tempfile.mkdtemp(prefix='zeb-incremental-')
try:
    linked = os.path.join(outside, FOLDER, 'checkout')
    os.makedirs(os.path.dirname(linked))
    os.symlink(checkout, linked)
    for name, source, tree in [
        ('a tree in such a folder', checkout, os.path.join(work, FOLDER)),
        ('a checkout in such a folder, its tree elsewhere', linked, os.path.join(outside, 'tree')),
        ('both in such a folder', linked, os.path.join(outside, FOLDER, 'tree')),
    ]:
        check(name, source, tree)
finally:
    shutil.rmtree(outside, ignore_errors=True)

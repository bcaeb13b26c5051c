#!/usr/bin/env python3
"""Fails when a source file includes a header of another folder by its bare name, or a
folder-qualified header that does not exist, when a target's include path is anything
but the project root, or when a target compiles a source file of another folder. Headers of
another folder are named by their path from the project root ("device/limiterdevice.h"), so
an include tells its layer, and a target reaches another folder's code only by linking its
library.

    check_includes.py <project root> [<build folder>]

The sources each target compiles come from the build folder's compile_commands.json."""
import json
import os
import re
import shlex
import subprocess
import sys

root = os.path.realpath(sys.argv[1] if len(sys.argv) > 1 else os.getcwd())
build = os.path.realpath(sys.argv[2]) if len(sys.argv) > 2 else None
files = subprocess.check_output(['git', 'ls-files', '*.cpp', '*.h', '*.in', '*.ui'], cwd=root,
                                text=True).split()
include = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.M)
ui_header = re.compile(r'<header>([^<]+)</header>')
faults = []
for f in files:
    text = open(os.path.join(root, f), encoding='utf-8').read()
    folder = os.path.dirname(f)
    names = ui_header.findall(text) if f.endswith('.ui') else include.findall(text)
    for name in names:
        if name.startswith('ui_') or name.endswith(('.moc', '.cpp')) or name == 'qcustomplot.h':
            continue  # generated next to the including file, or a system header
        if '/' in name:
            if name.startswith('.') or not os.path.isfile(os.path.join(root, name)):
                faults.append(f'{f}: "{name}" is not a path from the project root')
        elif f.endswith('.ui') or not os.path.isfile(os.path.join(root, folder, name)):
            faults.append(f'{f}: "{name}" is not in {folder or "the root"}; name it by its path')
cmake_files = subprocess.check_output(['git', 'ls-files', '*CMakeLists.txt', '*.cmake'], cwd=root,
                                      text=True).split()
include_dirs = re.compile(r'(?:target_)?include_directories\(([^)]*)\)')
for f in cmake_files:
    text = open(os.path.join(root, f), encoding='utf-8').read()
    for args in include_dirs.findall(text):
        paths = [a for a in args.split()[1:] if a not in ('PUBLIC', 'PRIVATE', 'INTERFACE')]
        for path in paths:
            if path != '${PROJECT_SOURCE_DIR}':
                faults.append(f'{f}: include path {path}; link the library that owns it')


def owner(folder):
    """The folder whose CMakeLists.txt owns the files of folder (a project-relative path)."""
    while folder and not os.path.isfile(os.path.join(root, folder, 'CMakeLists.txt')):
        folder = os.path.dirname(folder)
    return folder


# A library's INTERFACE sources are compiled into whatever links it: reached by linking.
interface_sources = set()
interface_block = re.compile(r'target_sources\(\s*\S+\s+INTERFACE\s+([^)]*)\)')
for f in cmake_files:
    text = open(os.path.join(root, f), encoding='utf-8').read()
    for args in interface_block.findall(text):
        here = os.path.join(root, os.path.dirname(f))
        for path in args.split():
            path = path.replace('${CMAKE_CURRENT_SOURCE_DIR}', here).replace('${PROJECT_SOURCE_DIR}', root)
            interface_sources.add(os.path.relpath(os.path.join(here, path), root))

if build:
    # An object file is <target folder>/CMakeFiles/<target>.dir/... in the build folder, and
    # every folder is added by name, so its build folder has its path from the project root.
    object_path = re.compile(r'^(?:(.*)/)?CMakeFiles/([^/]+)\.dir/')
    with open(os.path.join(build, 'compile_commands.json'), encoding='utf-8') as f:
        commands = json.load(f)
    if not commands:
        faults.append(f'{build}/compile_commands.json lists nothing')
    for c in commands:
        args = c['arguments'] if 'arguments' in c else shlex.split(c['command'])
        output = args[args.index('-o') + 1] if '-o' in args else ''
        source = os.path.realpath(os.path.join(c['directory'], c['file']))
        m = object_path.match(os.path.relpath(os.path.join(c['directory'], output), build))
        if not m:
            faults.append(f'{source}: no target found in its object path "{output}"')
            continue
        target_folder, target = m.group(1) or '', m.group(2)
        if source.startswith(build + os.sep):
            continue  # generated for the target (moc, uic, resources, catalogues)
        if not source.startswith(root + os.sep):
            faults.append(f'{target} ({target_folder or "the root"}) compiles {source}, outside the project')
            continue
        rel = os.path.relpath(source, root)
        if rel in interface_sources:
            continue
        if owner(os.path.dirname(rel)) != target_folder:
            faults.append(f'{target} ({target_folder or "the root"}) compiles {rel} of '
                          f'{owner(os.path.dirname(rel)) or "the root"}; link the library that owns it')

for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)

# Runs one scripted session: a fresh data folder, the game headless, the play file.
# Lines "# env: NAME=VALUE" in the play file set the game's environment, and
# "# args: ..." adds command-line arguments.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(STRINGS ${PLAY} env_lines REGEX "^# env: ")
set(env_args "")
foreach(line ${env_lines})
  string(REGEX REPLACE "^# env: " "" assignment "${line}")
  list(APPEND env_args "${assignment}")
endforeach()
file(STRINGS ${PLAY} arg_lines REGEX "^# args: ")
set(game_args "")
foreach(line ${arg_lines})
  string(REGEX REPLACE "^# args: " "" words "${line}")
  separate_arguments(words UNIX_COMMAND "${words}")
  list(APPEND game_args ${words})
endforeach()
# "# starts-before: N" starts the game N times first on the same data folder, for two seconds
# each and without the session's environment, as a player who opened it before would have.
file(STRINGS ${PLAY} starts_lines REGEX "^# starts-before: [0-9]+$")
foreach(line ${starts_lines})
  string(REGEX REPLACE "^# starts-before: " "" starts "${line}")
  foreach(start RANGE 1 ${starts})
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software
              ${GAME} --headless --data-dir ${WORK}/data --seconds 2
      WORKING_DIRECTORY ${WORK}
      RESULT_VARIABLE start_result
      TIMEOUT 60)
    if(NOT start_result EQUAL 0)
      message(FATAL_ERROR "start ${start} before ${PLAY} failed (${start_result})")
    endif()
  endforeach()
endforeach()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software ${env_args}
          ${GAME} --headless --data-dir ${WORK}/data --play ${PLAY} ${game_args}
  WORKING_DIRECTORY ${WORK}
  RESULT_VARIABLE result
  TIMEOUT 120)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "scripted session ${PLAY} failed (${result})")
endif()
# "# next-start: FILE" plays FILE (beside the play file; its own "# env:" lines apply) as the
# next start on the same data folder.
file(STRINGS ${PLAY} next_lines REGEX "^# next-start: ")
foreach(line ${next_lines})
  string(REGEX REPLACE "^# next-start: " "" next_file "${line}")
  get_filename_component(play_dir ${PLAY} DIRECTORY)
  set(next_play ${play_dir}/${next_file})
  file(STRINGS ${next_play} next_env_lines REGEX "^# env: ")
  set(next_env "")
  foreach(env_line ${next_env_lines})
    string(REGEX REPLACE "^# env: " "" assignment "${env_line}")
    list(APPEND next_env "${assignment}")
  endforeach()
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy SDL_RENDER_DRIVER=software ${next_env}
            ${GAME} --headless --data-dir ${WORK}/data --play ${next_play}
    WORKING_DIRECTORY ${WORK}
    RESULT_VARIABLE next_result
    TIMEOUT 120)
  if(NOT next_result EQUAL 0)
    message(FATAL_ERROR "next start ${next_play} after ${PLAY} failed (${next_result})")
  endif()
endforeach()

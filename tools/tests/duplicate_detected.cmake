# verify_cards must reject a deck with a repeated face or a missing file.
# Run with -DVERIFY=<verify_cards> -DCARDS=<cards dir> -DWORK=<scratch dir>.

function(expect_rejection label needle)
  execute_process(COMMAND ${VERIFY} ${WORK}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(rc EQUAL 0)
    message(FATAL_ERROR "verify_cards accepted a deck with ${label}:\n${out}${err}")
  endif()
  if(NOT err MATCHES "${needle}")
    message(FATAL_ERROR "verify_cards failed without naming ${needle}:\n${err}")
  endif()
endfunction()

file(REMOVE_RECURSE ${WORK})
file(COPY ${CARDS}/ DESTINATION ${WORK})
configure_file(${CARDS}/17.png ${WORK}/18.png COPYONLY)
expect_rejection("The Moon replaced by The Star" "17\\.png and 18\\.png")

configure_file(${CARDS}/18.png ${WORK}/18.png COPYONLY)
configure_file(${CARDS}/64.png ${WORK}/back.png COPYONLY)
expect_rejection("a face used as the back" "64\\.png and back\\.png")

configure_file(${CARDS}/back.png ${WORK}/back.png COPYONLY)
file(REMOVE ${WORK}/40.png)
expect_rejection("a missing card" "40\\.png")

file(REMOVE_RECURSE ${WORK})
